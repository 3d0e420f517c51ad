// Prints the figures of the web build: the size of its code (gzip), what a
// first visit downloads, and the time from navigation to the first drawn
// title frame on 127.0.0.1, cold and from the service worker's cache, also
// with the CPU slowed four times as a mid-range phone's would be.
// Figures only: nothing here fails a build.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { site } from './tests/support/site.mjs';
import { serve } from './tests/support/server.mjs';
import { PHONE, launch } from './tests/support/phone.mjs';

const CODE_BUDGET = 1.5 * 1024 * 1024;
const FRAME_BUDGET_MS = 1000;
const RUNS = 5;

const root = site();
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const gzipped = (file) => gzipSync(readFileSync(join(root, file)), { level: 9 }).length;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const verdict = (ok) => (ok ? 'within budget' : 'OVER BUDGET');

function codeSizes() {
  const pageScripts = readdirSync(root).filter((f) => f.endsWith('.js') && f !== 'yashiki.js');
  const wasm = gzipped('yashiki.wasm');
  const glue = gzipped('yashiki.js');
  const page = pageScripts.reduce((sum, f) => sum + gzipped(f), 0);
  console.log(`wasm (gzip)                  ${kib(wasm)}`);
  console.log(`emscripten JS (gzip)         ${kib(glue)}`);
  console.log(`page JS, ${pageScripts.length} files (gzip)     ${kib(page)}`);
  console.log(`JSON assets (gzip)           ${kib(gzipped('yashiki.data'))}`);
  const code = wasm + glue + page;
  console.log(`code in all (gzip)           ${kib(code)}   ${verdict(code < CODE_BUDGET)} (1.5 MiB)`);
}

async function titleDrawn(page) {
  const handle = await page.waitForFunction(
    () => performance.getEntriesByName('yashiki-title-drawn')[0]?.startTime,
  );
  return handle.jsonValue();
}

// What the page itself fetched before its first title frame, as the browser
// counted it (compressed bodies), the service worker's work left out.
function bytesBeforeTitle(page) {
  return page.evaluate(() => {
    const drawn = performance.getEntriesByName('yashiki-title-drawn')[0].startTime;
    const entries = [
      ...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource').filter((e) => e.responseEnd <= drawn),
    ];
    return entries.reduce((sum, e) => sum + e.encodedBodySize, 0);
  });
}

async function firstVisit(browser, server) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  server.reset();
  await page.goto(server.url);
  await titleDrawn(page);
  const forTitle = await bytesBeforeTitle(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const all = server.counted();
  const again = [...all.files.values()].filter((n) => n > 1).length;
  console.log(`first visit, until the first title frame (gzip)       ${kib(forTitle)}`);
  console.log(
    `first visit, with the offline cache filled            ${kib(all.bytes)}` +
      ` (${all.files.size} files, ${again} of them asked for twice)`,
  );
  await context.close();
}

async function frameTimes(browser, server, slowdown) {
  const cold = [];
  const cached = [];
  for (let run = 0; run < RUNS; run += 1) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await page.goto(server.url);
    cold.push(await titleDrawn(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    cached.push(await titleDrawn(page));
    await context.close();
  }
  const label = slowdown === 1 ? 'CPU as is     ' : `CPU ${slowdown}× slower`;
  const c = median(cold);
  const w = median(cached);
  console.log(
    `first title frame, ${label}: cold ${c.toFixed(0)} ms, cached ${w.toFixed(0)} ms` +
      ` (median of ${RUNS})   ${slowdown === 1 ? verdict(c < FRAME_BUDGET_MS) + ' (1 s)' : ''}`,
  );
}

codeSizes();
const server = await serve(root);
const browser = await launch();
try {
  await firstVisit(browser, server);
  await frameTimes(browser, server, 1);
  await frameTimes(browser, server, 4);
} finally {
  await browser.close();
  await server.close();
}
