package com.corvellastudio.rockpaperscissors;

import org.libsdl.app.SDLActivity;

// The game's activity: SDL's, loading SDL2 and the game (libmain.so, which opens SDL2_image,
// SDL2_mixer, SDL2_ttf and libcurl itself when it first needs them).
public class RpsActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
