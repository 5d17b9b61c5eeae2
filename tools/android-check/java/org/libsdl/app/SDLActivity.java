package org.libsdl.app;

// A stand-in for SDL's SDLActivity, as far as the game's activity uses it, so that
// scripts/check-android-package compiles that activity here (SDL's Java sources and android.jar
// are not on this machine). The real one is an android.app.Activity.
public class SDLActivity {
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
