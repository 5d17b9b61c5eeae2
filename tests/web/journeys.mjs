// The web build's journeys in Debian's headless Chromium: each one plays the game in its page
// as a player would (clicks on the canvas, keys), waits for the game's own log lines, and checks
// what the player sees. Where the desktop build does the same, its headless run of the journey's
// twin script (tests/web/journeys/NAME.rps) must log the same lines.
//   node tests/web/journeys.mjs --base URL [--desktop build/rps] [--out DIR] [--only NAME,...]
// URL serves the page (index.html) and the feed on one origin.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');

function flags(argv) {
  const out = { base: '', desktop: '', out: path.join(os.tmpdir(), 'rps-web-journeys'), only: [] };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (name === '--base') out.base = value.replace(/\/$/, '');
    else if (name === '--desktop') out.desktop = path.resolve(value);
    else if (name === '--out') out.out = value;
    else if (name === '--only') out.only = value.split(',');
    else throw new Error(`journeys: unknown flag ${name}`);
  }
  if (!out.base) throw new Error('journeys: --base URL is needed');
  return out;
}

const options = flags(process.argv.slice(2));
fs.mkdirSync(options.out, { recursive: true });

// Debian's Chromium without a display: no network of its own, a new profile, WebGL on the CPU,
// and sound kept off until the page's first touch or key, as browsers on desktops and phones do.
const chromiumFlags = ['--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--autoplay-policy=document-user-activation-required'];

// A browser with a new profile; the window is `width` x `height` CSS pixels at `scale` device
// pixels each.
async function launch(width = 540, height = 960, scale = 1) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rps-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: chromiumFlags,
    viewport: { width, height }, deviceScaleFactor: scale,
  });
  return { context, profile };
}

// A page of the game, its log lines kept as they come. They are read from the console, not by
// asking the page: each question a test puts to a page counts as a player's gesture there, and
// would let the page's sound start by itself.
class GamePage {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.lines = [];
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
    page.on('console', (message) => {
      if (/^[IWET] /.test(message.text())) this.lines.push(message.text());
    });
  }

  static async open(context, name, query) {
    const page = await context.newPage();
    const game = new GamePage(page, name);
    await page.goto(`${options.base}/index.html?${query}`);
    return game;
  }

  // Loads the page again; the log starts anew.
  async reload() {
    this.lines = [];
    await this.page.reload();
  }

  async log() { return this.lines.slice(); }

  // Waits until a log line contains `text`; `after` skips the lines before that count.
  async until(text, seconds = 30, after = 0) {
    const deadline = Date.now() + seconds * 1000;
    while (!this.lines.slice(after).some((line) => line.includes(text))) {
      if (Date.now() > deadline) {
        throw new Error(`${this.name}: no log line with "${text}" within ${seconds} s; the last ones:\n  ` +
          this.lines.filter((line) => !line.startsWith('T sound')).slice(-14).join('\n  '));
      }
      await this.page.waitForTimeout(50);
    }
  }

  async lineCount() { return (await this.log()).length; }

  // The centre of a shown object of the game, in the page's CSS pixels.
  async where(name) {
    return this.page.evaluate((n) => {
      if (!Module.ccall('rps_find_object', 'number', ['string'], [n])) return null;
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { x: box.left + Module.rpsObjectPixel.x * box.width / canvas.width,
        y: box.top + Module.rpsObjectPixel.y * box.height / canvas.height };
    }, name);
  }

  // Clicks the object as a player would; waits up to `seconds` for it to be shown.
  async click(name, seconds = 10) {
    const deadline = Date.now() + seconds * 1000;
    let at = null;
    while (!(at = await this.where(name))) {
      if (Date.now() > deadline) throw new Error(`${this.name}: the object ${name} is not shown`);
      await this.page.waitForTimeout(50);
    }
    await this.page.mouse.click(at.x, at.y);
  }

  // The state of the game's sound in the browser: suspended, running, or none.
  async soundState() {
    return this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  }

  async key(key) { await this.page.keyboard.press(key); }

  async wait(seconds) { await this.page.waitForTimeout(seconds * 1000); }

  async screenshot(file) { await this.page.screenshot({ path: path.join(options.out, file) }); }
}

// The lines a run's behaviour decides, as text alone: the browser's log lines are "L text", the
// desktop's headless ones carry both clocks first. Engine trace lines (web transfers, sounds,
// focus) follow the machine's timing, so only the game's own lines are compared.
function gameLines(lines) {
  return lines.map((line) => line.replace(/^[0-9.]+ [0-9.]+ /, ''))
    .filter((line) => /^[IWE] /.test(line));
}

// The desktop game's lines for the twin scripts run one after another on one data folder (a
// start, and the start after it), those of the last run.
function desktopLines(names, extraFlags) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'rps-desktop-'));
  let output = '';
  for (const name of names) {
    const script = path.join(here, 'journeys', `${name}.rps`);
    output = execFileSync(options.desktop,
      ['--headless', '--data-dir', data, '--script', script, ...extraFlags], { cwd: data, encoding: 'utf8' });
  }
  fs.rmSync(data, { recursive: true, force: true });
  return gameLines(output.split('\n').filter((line) => line));
}

// The web run's game lines equal the desktop run's, line for line. `runs` names the twin
// scripts run before it on the same data folder, then its own.
function compare(name, webLines, extraFlags, runs = [name]) {
  if (!options.desktop) return;
  const desktop = desktopLines(runs, extraFlags);
  const web = gameLines(webLines);
  const length = Math.max(web.length, desktop.length);
  for (let i = 0; i < length; i++) {
    if (web[i] !== desktop[i]) {
      throw new Error(`${name}: line ${i + 1} differs from the desktop build's:\n  web:     ${web[i]}\n` +
        `  desktop: ${desktop[i]}\nweb:\n  ${web.join('\n  ')}\ndesktop:\n  ${desktop.join('\n  ')}`);
    }
  }
  console.log(`journey ${name}: ${web.length} game lines, the same as the desktop build's`);
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// A new player on the sign-in screen: a click on the guest button, the rules card the first menu
// opens closed by a click, PLAY in the drawn-opponent mode and its interstitial closed: the search
// begins.
async function guestToSearch(game) {
  await game.until('Show Login Buttons');
  await game.wait(2);
  const signedOut = await game.lineCount();
  await game.click('guestLoginButton');
  await game.until('COUNTRY CODE', 10, signedOut);
  await game.wait(1.5);
  await game.click('rulesPanel');
  await game.wait(0.5);
  await game.click('gameMode');
  await game.until('ad openned', 5);
  await game.wait(0.5);
  await game.click('adClose');
}

const journeys = {
  // A first visit: the sign-in screen, a click on the guest button, the menu with the guest.
  async guest_signin(context) {
    const game = await GamePage.open(context, 'guest_signin', 'seed=4&region=US');
    await game.until('Show Login Buttons');
    await game.wait(2);
    // Browsers keep sound off until the player touches the page or presses a key.
    const before = await game.soundState();
    expect(before === 'suspended', `guest_signin: the sound is ${before} before a click`);
    const signedOut = await game.lineCount();
    await game.click('guestLoginButton');
    await game.until('COUNTRY CODE', 10, signedOut);
    await game.wait(1);
    expect(await game.soundState() === 'running', 'guest_signin: the sound did not start on the click');
    await game.screenshot('guest_signin_menu.png');
    const lines = await game.log();
    expect(lines.some((line) => line.includes('Save dosyası yaratıldı!')), 'guest_signin: no save file was made');
    compare('guest_signin', lines, ['--seed', '4', '--region', 'US']);
    return game;
  },

  // The music is not in the first visit's download: the page asks for it after the first drawn
  // frame, and it plays once it is here (with sound let on by a click), as on the desktop.
  async music_late(context) {
    await context.addInitScript(() => {
      const mark = () => {
        if (window.rpsFirstDraw === undefined) window.rpsFirstDraw = performance.now();
      };
      for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
        for (const call of ['drawArrays', 'drawElements']) {
          const original = kind.prototype[call];
          kind.prototype[call] = function (...args) { mark(); return original.apply(this, args); };
        }
      }
      const fetched = window.fetch;
      window.fetch = function (address, ...rest) {
        if (String(address).includes('backgroundSound')) window.rpsMusicAsked = performance.now();
        return fetched.call(this, address, ...rest);
      };
    });
    // rps.js lists the files of the data package.
    const packages = [];
    context.on('response', (response) => {
      if (new URL(response.url()).pathname === '/rps.js') packages.push(response.body().catch(() => null));
    });
    const game = await GamePage.open(context, 'music_late', 'seed=4&region=US&trace=1');
    await game.until('Show Login Buttons');
    await game.until('sound arrived sounds/backgroundSound.ogg', 20);
    const listed = await Promise.all(packages);
    expect(listed.length === 1 && listed[0] && listed[0].includes('"/sounds/clickSound.ogg"') &&
      !listed[0].includes('"/sounds/backgroundSound.ogg"'), 'music_late: the music is in the data package');
    const signedOut = await game.lineCount();
    await game.click('guestLoginButton');
    await game.until('COUNTRY CODE', 10, signedOut);
    const lines = await game.log();
    const awaited = lines.findIndex((line) => line === 'T sound awaits sounds/backgroundSound.ogg');
    const arrived = lines.findIndex((line) => line === 'T sound arrived sounds/backgroundSound.ogg');
    // Asked for before it came, it starts on arrival; come before it was asked for, it loads as
    // any other sound.
    if (awaited >= 0 && awaited < arrived) {
      expect(lines.slice(arrived).includes('T sound streams sounds/backgroundSound.ogg'),
        'music_late: the music arrived and did not start');
    } else {
      expect(lines.slice(arrived).includes('T sound play backgroundSound'), 'music_late: the music did not start');
    }
    const times = await game.page.evaluate(() => ({ draw: window.rpsFirstDraw, asked: window.rpsMusicAsked }));
    expect(times.draw !== undefined && times.asked > times.draw,
      `music_late: the music was asked for at ${times.asked} ms, before the first frame at ${times.draw} ms`);
    expect(await game.soundState() === 'running', 'music_late: the sound did not start on the click');
    expect(!lines.some((line) => /^[WE] .*backgroundSound/.test(line)), 'music_late: the music gave an error line');
    console.log(`journey music_late: asked for ${(times.asked - times.draw).toFixed(0)} ms after the first draw, ` +
      (awaited >= 0 && awaited < arrived ? 'started when it came' : 'here before the game asked for it'));
    compare('guest_signin', lines, ['--seed', '4', '--region', 'US']);
    return game;
  },

  // The same origin's feed: the search fills its column with portraits, an opponent is drawn and
  // the match is played out to the result screen by letting the time bar run out.
  async mode0_match(context) {
    const game = await GamePage.open(context, 'mode0_match', 'seed=5&trace=1');
    await guestToSearch(game);
    await game.until('Random :', 60);
    await game.screenshot('mode0_search.png');
    await game.until('screen load GameScreen', 20);
    const lines = await game.log();
    const portraits = lines.filter((line) => /^T web done .*\/api\/portraits\/.* 200 /.test(line));
    expect(portraits.length > 0, 'mode0_match: no portrait came from the feed');
    expect(!lines.some((line) => line.includes('Imaj yüklemede hata oluştu!')), 'mode0_match: a portrait failed');
    // Player one plays rock (A) round after round until the fifth blow on one side ends the
    // match; its interstitial is closed and the result screen is shown.
    const matchStart = lines.length;
    await game.wait(2.5);
    const deadline = Date.now() + 150 * 1000;
    while (!(await game.log()).slice(matchStart).some((line) => line.includes('ad openned'))) {
      expect(Date.now() < deadline, 'mode0_match: the match did not end within 150 s');
      await game.key('a');
      await game.wait(1);
    }
    await game.click('adClose');
    await game.wait(1.5);
    expect(await game.where('winnerScreen'), 'mode0_match: no result screen');
    await game.screenshot('mode0_result.png');
    return game;
  },

  // A feed that cannot be reached (nothing listens there, and it is not the page's origin): the
  // request fails with a clear line, and the search panel waits to be cancelled.
  async feed_unreachable(context) {
    const game = await GamePage.open(context, 'feed_unreachable', 'seed=5&trace=1&feed=http://127.0.0.1:9');
    await guestToSearch(game);
    await game.until('T web failed http://127.0.0.1:9/', 30);
    await game.until('E error', 5);
    await game.wait(1);
    expect(!game.lines.some((line) => line.startsWith('I Random :')), 'feed_unreachable: an opponent was drawn');
    await game.screenshot('feed_unreachable.png');
    await game.click('cancelButton');
    await game.wait(1.5);
    expect(await game.where('gameMode'), 'feed_unreachable: the menu did not come back after the cancel');
    return game;
  },

  // Two players on one keyboard: player one's A, S, D and player two's J, K, L to the end.
  async two_player_keys(context) {
    const game = await GamePage.open(context, 'two_player_keys', 'start=GameScreen&mode=1&seed=1&region=US');
    await game.until('COUNTRY CODE', 10);
    await game.wait(3.5);
    const rounds = [['s', 'k', 'TIE'], ['a', 'k', 'Winner is righthand'], ['a', 'l', 'Winner is leftHand'],
      ['s', 'j', 'Winner is leftHand'], ['d', 'k', 'Winner is leftHand'], ['a', 'l', 'Winner is leftHand'],
      ['s', 'j', 'Winner is leftHand']];
    for (const [one, two, outcome] of rounds) {
      const before = await game.lineCount();
      await game.key(one);
      await game.key(two);
      await game.until(outcome, 5, before);
      await game.wait(1.6);
    }
    await game.wait(2);
    await game.screenshot('two_player_end.png');
    const lines = await game.log();
    compare('two_player_keys', lines, ['--start', 'GameScreen', '--mode', '1', '--seed', '1', '--region', 'US']);
    return game;
  },
};

// A reload after the guest sign-in keeps the save and the login: the menu opens at once.
async function reloadKeepsSave(context) {
  const game = await journeys.guest_signin(context);
  await game.wait(1);
  await game.reload();
  await game.until('COUNTRY CODE', 15);
  const lines = await game.log();
  expect(!lines.some((line) => line.includes('Show Login Buttons')), 'reload: the sign-in screen came back');
  expect(!lines.some((line) => line.includes('Save dosyası yaratıldı!')), 'reload: the save was made anew');
  await game.wait(2);
  await game.screenshot('reload_menu.png');
  compare('reload_keeps_save', await game.log(), ['--seed', '4', '--region', 'US'], ['guest_signin', 'reload_keeps_save']);
  console.log('journey reload_keeps_save: the menu opened straight from the kept save');
  // A second tab of the same game plays on without saving, and says so.
  const second = await GamePage.open(context, 'second_tab', 'seed=6');
  await second.until('this one plays on without saving', 15);
  await second.wait(2);
  await second.screenshot('second_tab.png');
  console.log('journey second_tab: the second tab says it cannot save');
  return [game, second];
}

// A page whose browser keeps no storage (IndexedDB turned off) still plays: the game says its
// save lasts only while the page is open, the page shows its notice, and a guest reaches the menu.
async function storageOff(context) {
  await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  const game = await GamePage.open(context, 'storage_off', 'seed=4&region=US');
  await game.until('the game is saved only while it is open', 15);
  await game.until('Show Login Buttons', 15);
  const notice = await game.page.evaluate(() => getComputedStyle(document.getElementById('notice')).display);
  expect(notice === 'block', `storage_off: the page's notice is ${notice}`);
  await game.screenshot('storage_off.png');
  await game.click('guestLoginButton');
  await game.until('COUNTRY CODE', 10);
  console.log("journey storage_off: the game plays without the browser's storage and says so");
  return game;
}

// The sign-in screen and the menu in each window shape the game meets (an upright phone's window
// at one and at three device pixels per CSS pixel, a tall one, a landscape desktop window), in
// Turkish and in English: build-web/journeys/screen-WxH@S-REGION-*.png, to be looked at. The
// canvas must fill the window at its full device resolution.
async function screenShapes() {
  const shapes = [[540, 960, 1], [1080, 2340, 1], [360, 780, 3], [1280, 720, 1]];
  const games = [];
  for (const [width, height, scale] of shapes) {
    for (const region of ['TR', 'US']) {
      const { context, profile } = await launch(width, height, scale);
      try {
        const name = `screen-${width}x${height}@${scale}-${region}`;
        const game = await GamePage.open(context, name, `seed=4&region=${region}`);
        await game.until('Show Login Buttons');
        await game.wait(2);
        const canvas = await game.page.evaluate(() => [document.getElementById('canvas').width,
          document.getElementById('canvas').height]);
        expect(canvas[0] === width * scale && canvas[1] === height * scale,
          `${name}: the canvas is ${canvas[0]}x${canvas[1]} pixels`);
        await game.screenshot(`${name}-signin.png`);
        const signedOut = game.lines.length;
        await game.click('guestLoginButton');
        await game.until('COUNTRY CODE', 10, signedOut);
        await game.wait(1.5);
        await game.screenshot(`${name}-rules.png`);
        await game.click('rulesPanel');
        await game.wait(1);
        await game.screenshot(`${name}-menu.png`);
        games.push(game);
      } finally {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
      }
    }
  }
  console.log(`journey screen_shapes: ${games.length} windows drawn into ${options.out}`);
  return games;
}

async function main() {
  const names = [...Object.keys(journeys), 'reload_keeps_save', 'storage_off', 'screen_shapes'];
  const chosen = options.only.length ? names.filter((name) => options.only.includes(name)) : names;
  let failures = 0;
  for (const name of chosen) {
    const { context, profile } = await launch();
    try {
      const games = name === 'reload_keeps_save' ? await reloadKeepsSave(context)
        : name === 'storage_off' ? [await storageOff(context)]
        : name === 'screen_shapes' ? await screenShapes() : [await journeys[name](context)];
      for (const game of games) expect(!game.errors.length, `${game.name}: the page failed: ${game.errors.join('; ')}`);
      console.log(`journey ${name}: passed`);
    } catch (error) {
      failures++;
      console.log(`FAIL: journey ${name}: ${error.message}`);
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  process.exit(failures ? 1 : 0);
}

await main();
