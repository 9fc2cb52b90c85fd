// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the web edition in headless Chromium (a benchmark, not a test):
// the bytes the page transfers, raw and gzipped; the time from navigation to
// the first exercise against a page with one text box served the same way,
// medians of interleaved first visits; the time to handle one right digit.
//   VELORIM_WEB_SITE=DIR node benchmark.mjs [runs]
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchBrowser, siteDir, startServer, windowState } from './harness.mjs';
import { exerciseOf } from './reference.mjs';

const runs = Number(process.argv[2] ?? 21);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => (bytes / 1000).toFixed(1);

// Time from navigation until the first frame in which Edit4 shows a digit:
// the exercise for the drill, the one text for the single-box page.
function recordFirstShown() {
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
        ...Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value'),
        set(text) {
            setter.call(this, text);
            if (this.id === 'Edit4' && text !== '' && window.firstShown === undefined) {
                window.firstShown = null;
                requestAnimationFrame(() => setTimeout(() => { window.firstShown = performance.now(); }));
            }
        },
    });
}

async function firstVisit(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    const transferred = new Map();
    cdp.on('Network.responseReceived', ({ requestId, response }) => transferred.set(requestId, { url: response.url }));
    cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
        if (transferred.has(requestId))
            transferred.get(requestId).bytes = encodedDataLength;
    });
    await page.evaluateOnNewDocument(recordFirstShown);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => typeof window.firstShown === 'number');
    // When the last file that the page asked for while loading had arrived.
    const [shown, fetched] = await page.evaluate(() => [window.firstShown, Math.max(
        ...performance.getEntriesByType('resource').filter((r) => r.startTime < window.firstShown).map((r) => r.responseEnd),
        performance.getEntriesByType('navigation')[0].responseEnd)]);
    await context.close();
    return { shown, fetched, transferred: [...transferred.values()] };
}

async function rightDigitTimes(browser, url, digits) {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('Edit4').value !== '');
    // From the key press to the end of the page's handling of the change, and to the next frame.
    await page.evaluate(() => {
        window.timings = [];
        document.addEventListener('keydown', () => { window.keyDown = performance.now(); }, true);
        window.addEventListener('input', () => {
            const handled = performance.now();
            requestAnimationFrame(() => window.timings.push([handled - window.keyDown, performance.now() - window.keyDown]));
        });
    });
    const byOrder = [[], [], [], []];
    for (let i = 0; i < digits; ++i) {
        const state = await windowState(page);
        const order = [12, 11, 10, 9].findIndex((box) => state.boxes[box].enabled);
        const digit = String(exerciseOf(state).digits[order]);
        await page.click(`#Edit${12 - order}`);
        await page.keyboard.type(digit);
        await page.waitForFunction((count) => window.timings.length === count, {}, i + 1);
        byOrder[order].push((await page.evaluate(() => window.timings.at(-1))));
    }
    await page.close();
    return byOrder;
}

const site = siteDir();
const baselineDir = join(fileURLToPath(new URL('.', import.meta.url)), 'baseline');
const drill = await startServer(site);
const baseline = await startServer(baselineDir);
const { browser, close } = await launchBrowser();
try {
    const drillTimes = [];
    const baselineTimes = [];
    const drillFetched = [];
    const baselineFetched = [];
    let firstTransfer = null;
    for (let run = 0; run < runs; ++run) {
        const visit = await firstVisit(browser, drill.url);
        firstTransfer ??= visit.transferred;
        drillTimes.push(visit.shown);
        drillFetched.push(visit.fetched);
        const baselineVisit = await firstVisit(browser, baseline.url);
        baselineTimes.push(baselineVisit.shown);
        baselineFetched.push(baselineVisit.fetched);
    }

    console.log('## Bytes of a first visit\n');
    console.log('| file | transferred (B) | gzip -9 (B) |\n|---|---|---|');
    let raw = 0;
    let gz = 0;
    for (const { url, bytes } of firstTransfer.sort((a, b) => b.bytes - a.bytes)) {
        const name = new URL(url).pathname.slice(1) || 'index.html';
        const size = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
        raw += bytes;
        gz += size;
        console.log(`| ${name} | ${bytes} | ${size} |`);
    }
    console.log(`| **all ${firstTransfer.length} requests** | **${raw} (${kB(raw)} kB)** | **${gz} (${kB(gz)} kB)** |`);
    const allRaw = readdirSync(site).reduce((sum, name) => sum + readFileSync(join(site, name)).length, 0);
    const allGz = readdirSync(site).reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name)), { level: 9 }).length, 0);
    console.log(`\nThe whole folder (${readdirSync(site).length} files, all kept for offline use): ${kB(allRaw)} kB, ${kB(allGz)} kB gzipped.\n`);

    console.log(`## Navigation to first exercise, ${runs} interleaved first visits each\n`);
    const drillMedian = median(drillTimes);
    const baselineMedian = median(baselineTimes);
    const row = (name, times, fetched) => console.log(`| ${name} | ${median(times).toFixed(1)} | ` +
        `${Math.min(...times).toFixed(1)} | ${Math.max(...times).toFixed(1)} | ${median(fetched).toFixed(1)} |`);
    console.log('| page | median (ms) | min (ms) | max (ms) | all files fetched, median (ms) |\n|---|---|---|---|---|');
    row('Velorim', drillTimes, drillFetched);
    row('one text box', baselineTimes, baselineFetched);
    console.log(`\nRatio of medians: ${(drillMedian / baselineMedian).toFixed(2)}\n`);

    console.log('## One right digit, from key press\n');
    const byOrder = await rightDigitTimes(browser, drill.url, 4 * runs);
    console.log('| column | digits | handled, median (ms) | next frame, median (ms) |\n|---|---|---|---|');
    ['units', 'tens', 'hundreds', 'thousands (brings the next exercise)'].forEach((name, order) => {
        const times = byOrder[order];
        console.log(`| ${name} | ${times.length} | ${median(times.map((t) => t[0])).toFixed(2)} | ${median(times.map((t) => t[1])).toFixed(2)} |`);
    });
} finally {
    await close();
    await drill.stop();
    await baseline.stop();
}
