#include "app/Help.h"

namespace rps {

// The text is a raw string: line breaks, indentation and quotes reach the terminal exactly as
// typed, and a backslash escapes nothing. A closing parenthesis directly followed by a double
// quote ends the literal, so that pair cannot appear inside the text. The string has static
// storage, so the caller neither copies nor frees it. Defaults and limits are repeated here as
// plain words: 540x960 and 1/60 come from the Options fields, 0.001 and 0.333 from the frame step
// limits in Options.cpp, where the upper one is really one third. Change them in both places. main
// prints it through "%s", so a percent sign here needs no doubling.
const char* helpText() {
  return R"(rps: a rock-paper-scissors game, in a window or headless on a driver script.

usage: rps [flags]
       rps --headless --script FILE [flags]

Flags:
  --headless --script FILE  no window: a virtual clock driven by the script FILE (commands below)
  --seed N                  seeds the one random source; a whole run repeats
  --data-dir DIR            the folder of the save file and of the stand-in social sign-in's
                            remembered login (default: the platform's per-app folder)
  --region CC               the device region, a two-letter code; TR gives the Turkish texts
  --screen WxH              the window or virtual screen in pixels (default 540x960)
  --feed URL                the random-user service's base address (http or https); without it
                            the game serves its own on a free 127.0.0.1 port
                            (build/rps-feed --port N runs that service alone)
  --frame-dt S              headless frame step in seconds, 0.001 to 0.333 (default 1/60)
  --start NAME              open this screen first (development and tests): SignInScene (the
                            sign-in screen, the usual first screen), WelcomeScene (the menu) or
                            GameScreen (a match)
  --mode N                  the game mode before the first screen opens: 0 against a drawn
                            opponent, 1 two players on one device
  --assets DIR              the folder of the art, fonts and sounds (default: the source tree's
                            assets/); an empty DIR reads them from the working folder, as a
                            phone reads them from its package
  --trace                   also log engine events: sounds (sound off NAME for one its switch
                            keeps quiet), vibrations, focus moves, screen loads, web requests,
                            stand-in SDK calls, screen sizes, the app going away and back
  --timing                  headless: when the script ends, print on stderr the real time it
                            ran (from the first screen's load to its end), the game time it
                            covered and their ratio; in a window: print on stderr once the
                            second frame has been presented, each gap of more than 33 ms
                            between two presented frames as it happens, and at the end the
                            longest gap
  --help, -h                this text

Keys (in a window):
  Escape                    the back key: closes the topmost panel or pop-up; on the menu or
                            the sign-in screen with nothing open it leaves the game; in a
                            two-player match it pauses
  A, S, D                   player one's rock, paper, scissors (the blue buttons)
  J, K, L                   player two's rock, paper, scissors (the red buttons, two players)
  arrows, Enter             move the focus ring between the buttons; press the focused one

Game pads (plugged in at any time):
  d-pad, A                  move the focus ring; press the focused button
  X, Y, A                   rock, paper, scissors in a match: the first pad plays player one,
                            the second player two (one pad in a two-player match: player two)
  Start                     pause and resume
  B, Back                   the back key

Script commands (one a line; '#' starts a comment):
  wait S                    run frames for S seconds of unscaled time (the game clock moves by
                            S x its rate)
  until TEXT [S]            run frames until a log line containing TEXT appears; fail after S
                            seconds (default 30); TEXT may be quoted
  tap NAME                  press and release at the centre of the shown object whose name or
                            tag is NAME; a path OUTER/INNER picks INNER below OUTER
  press NAME                the first half of a tap
  release NAME              the second half of a tap, over NAME
  release-nothing           the second half of a tap, over nothing
  key back                  the platform's back key (also key a, s, d, j, k, l)
  key up|down|left|right|enter
                            the arrow keys and Enter
  pad N BUTTON              press and release BUTTON (a, b, x, y, start, back, up, down, left,
                            right) of game pad N (1 the first); pads up to N plug in virtually
  print NAME                one line: shown, world position, scale, rotation, alpha and, where
                            they apply, text, sprite, colour, enabled
  screenshot FILE           render the current frame to a PNG
  ad close, ad reward       answer the stand-in advert: close it, or watch it to its reward
  login accept, login cancel
                            answer the stand-in social login dialog
  resize WxH                the screen takes a new size in pixels (as a phone's window does at
                            start); the game re-fits it
  background, foreground    the app goes to the background or comes back: away, the game clock
                            stands still, the sounds pause, a changed record is saved and a
                            two-player match opens its pause screen; back, the sounds resume
  quit                      end the run

Headless, every log line goes to stdout as "UNSCALED GAME LEVEL text": both clocks in seconds
with 3 decimals, then I, W, E (or T for --trace). A line that cannot be carried out prints an
error naming the line and the run exits with code 2; when the game leaves by itself (the back
key on the menu) the run ends there.
)";
}

}  // namespace rps
