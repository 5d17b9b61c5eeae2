// The web version's first visit, in Debian's headless Chromium: the bytes it downloads (each
// file as gzip -9 would send it) and the time from the page's load to its first drawn frame,
// against the smallest SDL2 page built the same way, both in the same browser, alternating runs.
//   node bench/web/first-frame.mjs --base http://127.0.0.1:PORT [--runs N] [--size WxH]
//        [--game /index.html] [--reference /reference/reference.html]
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const { chromium } = require(path.join(here, '../../tests/web/node_modules/playwright-core'));

const options = { runs: '5', size: '540x960', game: '/index.html', reference: '/reference/reference.html' };
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!options.base) {
  console.error('first-frame: --base http://127.0.0.1:PORT is needed');
  process.exit(2);
}
const [width, height] = options.size.split('x').map(Number);
const runs = Number(options.runs);

// The first WebGL draw call, and the frame that shows it.
const firstFrameProbe = () => {
  const mark = () => {
    if (window.rpsFirstDraw !== undefined) return;
    window.rpsFirstDraw = performance.now();
    requestAnimationFrame(() => { window.rpsFirstFrame = performance.now(); });
  };
  for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!context) continue;
    for (const call of ['drawArrays', 'drawElements']) {
      const original = context.prototype[call];
      context.prototype[call] = function (...args) { mark(); return original.apply(this, args); };
    }
  }
};

const browser = await chromium.launch({
  executablePath: process.env.RPS_CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
});

async function visit(address, files) {
  const context = await browser.newContext({ viewport: { width, height } });
  await context.addInitScript(firstFrameProbe);
  const page = await context.newPage();
  const bodies = [];
  page.on('response', (response) => bodies.push(response.body().then(
      (body) => files && !files.some((f) => f.url === response.url()) && files.push({ url: response.url(), raw: body.length, gzip: gzipSync(body, { level: 9 }).length }),
      () => {})));
  await page.goto(options.base + address);
  await page.waitForFunction(() => window.rpsFirstFrame !== undefined, null, { timeout: 60000 });
  const milliseconds = await page.evaluate(() => window.rpsFirstFrame);
  if (files) {
    // What the page asks for after its first drawn frame (the music) is counted apart.
    await page.waitForTimeout(3000);
    const late = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((entry) => entry.startTime > window.rpsFirstDraw).map((entry) => entry.name));
    await Promise.all(bodies);
    for (const file of files) file.late = late.includes(file.url);
  }
  await Promise.all(bodies);
  await context.close();
  return milliseconds;
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const files = [];
await visit(options.game, files);
const kib = (bytes) => (bytes / 1024).toFixed(1);
for (const late of [false, true]) {
  const chosen = files.filter((file) => Boolean(file.late) === late).sort((a, b) => b.gzip - a.gzip);
  if (late && !chosen.length) break;
  console.log(late ? '== asked for after the first drawn frame' : `== the game's first visit: what it downloads (gzip -9 of each file)`);
  let raw = 0, gzip = 0;
  for (const file of chosen) {
    raw += file.raw;
    gzip += file.gzip;
    console.log(`  ${kib(file.gzip).padStart(8)} KiB  (${kib(file.raw)} KiB)  ${new URL(file.url).pathname}`);
  }
  console.log(`  ${kib(gzip).padStart(8)} KiB  (${kib(raw)} KiB)  in all, ${chosen.length} file${chosen.length === 1 ? '' : 's'}${late ? ' after it' : ' before the first frame'}`);
}

const game = [], reference = [];
for (let i = 0; i < runs; ++i) {
  game.push(await visit(options.game));
  reference.push(await visit(options.reference));
}
await browser.close();
const g = median(game), r = median(reference);
console.log(`== page load to the first drawn frame at ${options.size} (median of ${runs}, alternating runs)`);
console.log(`  game ${g.toFixed(0)} ms, smallest SDL2 page ${r.toFixed(0)} ms: ${(g / r).toFixed(2)}x`);
console.log(`  game runs: ${game.map((v) => v.toFixed(0)).join(' ')}; reference runs: ${reference.map((v) => v.toFixed(0)).join(' ')}`);
