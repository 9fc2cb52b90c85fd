// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the web edition in headless Chromium (a benchmark, not a test),
// side by side with the same page frozen after its first exercise (the
// floor) and with a page that shows one text in one box (pages.mjs):
// - first visits (fresh browser context: no cache, no service worker) and
//   repeat visits (a new tab once the service worker controls the folder, so
//   the files come from its cache), the three pages interleaved, from
//   navigation to the end of the first frame that shows the first exercise,
//   with the medians of the milestones on the way there;
// - the files a first visit fetches, the service worker's included, raw and
//   gzipped, in each language;
// - Lighthouse's four categories with its phone and desktop settings, and
//   its total blocking time with the browser slowed for real;
// - one right digit: its handling and the next frame's work, and from the
//   key to the end of that frame.
//   VELORIM_WEB_SITE=DIR [VELORIM_OTHER_SITE=DIR] node bench/web/benchmark.mjs [runs] [lighthouse runs]
// VELORIM_OTHER_SITE names another build of the drill, measured in the same runs.
// bench/run.sh web builds the site and runs it.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { windowState } from '../../web/tests/harness.mjs';
import { exerciseOf } from '../../web/tests/reference.mjs';
import { launchBrowser, milestones, serviceWorkerReady, siteDir, startPages, testsPackage, visit } from './pages.mjs';

const runs = Number(process.argv[2] ?? 21);
const lighthouseRuns = Number(process.argv[3] ?? 3);
const sorted = (values) => values.slice().sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor(values.length / 2)];
const percentile = (values, share) => sorted(values)[Math.min(values.length - 1, Math.ceil(share * values.length) - 1)];
const kB = (bytes) => (bytes / 1000).toFixed(1);
const ms = (value) => (value === undefined ? '–' : value.toFixed(1));
const gzipped = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// A first visit in a fresh context, then a repeat visit once the service
// worker controls the folder. The server's log tells what each of the two
// fetched from the network.
async function firstAndRepeatVisit(browser, server) {
    const context = await browser.createBrowserContext();
    try {
        const logStart = server.log.length;
        const first = await visit(context, server.url);
        const firstTimes = await milestones(first);
        await serviceWorkerReady(first);
        // Whatever the service worker fetched while it installed has been logged.
        await pause(200);
        const firstFetched = server.log.slice(logStart);
        await first.close();
        const repeatStart = server.log.length;
        const repeat = await visit(context, server.url);
        const repeatTimes = await milestones(repeat);
        const repeatControlled = await repeat.evaluate(() => navigator.serviceWorker.controller !== null);
        await pause(100);
        const repeatFetched = server.log.slice(repeatStart);
        await repeat.close();
        return { first: firstTimes, repeat: repeatTimes, repeatControlled, firstFetched, repeatFetched };
    } finally {
        await context.close();
    }
}

// The files that the server sent, by path: every request that it answered
// with a file counts its bytes, raw and gzipped as a host that compresses sends them.
function fetchedFiles(server, fetched) {
    const files = new Map();
    for (const { path, status } of fetched) {
        const name = path.slice(1) || 'index.html';
        const entry = files.get(name) ?? { name, requests: 0, statuses: new Set(), raw: 0, gz: 0 };
        entry.requests += 1;
        entry.statuses.add(status);
        if (status === 200) {
            entry.raw += readFileSync(join(server.dir, name)).length;
            entry.gz += gzipped(join(server.dir, name));
        }
        files.set(name, entry);
    }
    return [...files.values()].sort((a, b) => b.gz - a.gz);
}

const total = (files, key) => files.reduce((sum, file) => sum + file[key], 0);

function printFiles(title, files) {
    console.log(`### ${title}\n`);
    console.log('| file | requests | raw (B) | gzip -9 (B) |\n|---|---|---|---|');
    for (const file of files)
        console.log(`| ${file.name} | ${file.requests} (${[...file.statuses].join(', ')}) | ${file.raw} | ${file.gz} |`);
    console.log(`| **all ${files.length} files** | ${total(files, 'requests')} | ` +
                `**${total(files, 'raw')} (${kB(total(files, 'raw'))} kB)** | ` +
                `**${total(files, 'gz')} (${kB(total(files, 'gz'))} kB)** |\n`);
}

// What a first visit to each other language's own page fetches, the service
// worker's fetches included: its texts, and no other language's.
async function languageVisits(browser, server) {
    const pagesOf = readdirSync(server.dir).filter((name) => /^[a-z]{2}\.html$/.test(name));
    const results = [];
    for (const name of pagesOf) {
        const context = await browser.createBrowserContext();
        try {
            const logStart = server.log.length;
            const page = await visit(context, server.url + name);
            await serviceWorkerReady(page);
            await pause(200);
            results.push({ name, files: fetchedFiles(server, server.log.slice(logStart)) });
        } finally {
            await context.close();
        }
    }
    return results;
}

// Lighthouse's scores in its four categories and its performance figures
// for `url`, in a fresh context, with its phone settings (`config`
// undefined) or its desktop ones. `throttlingMethod` is its default,
// 'simulate', which estimates the slowed page from an unslowed load (the
// scores are of that), or 'devtools', which slows the browser itself.
async function lighthouseRun(lighthouse, browser, url, config, throttlingMethod) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        const { lhr } = await lighthouse(url, { logLevel: 'error', throttlingMethod }, config, page);
        const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, category]) => [id, category.score]));
        return { scores, tbt: lhr.audits['total-blocking-time'].numericValue,
                 fcp: lhr.audits['first-contentful-paint'].numericValue,
                 lcp: lhr.audits['largest-contentful-paint'].numericValue };
    } finally {
        await context.close();
    }
}

// Right digits typed into the enabled answer box. Each is timed from the
// key's event: to the end of the page's handling of the change; to the start
// of the next frame (its animation callbacks, the first of which is queued
// at the key) and to its end (a task queued from there). The handling and
// that frame's own work are what the digit costs; the wait between them is
// the frame's turn to come. Each key is held as a hand holds it, a tenth of
// a second: Chromium keeps the page's ordinary tasks after each input event
// until the next frame, so a release sent at once, after the digit's frame
// has begun, would keep the timing task for the frame after it, up to
// 16.7 ms later, which the digit never asked for.
const kKeyHeldMs = 100;
async function rightDigitTimes(browser, url, digits) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('Edit4').value !== '');
    await page.evaluate(() => {
        window.timings = [];
        let key;
        document.addEventListener('keydown', (event) => {
            key = { at: event.timeStamp };
            const timing = key;
            requestAnimationFrame(() => {
                timing.frameStart = performance.now();
                setTimeout(() => {
                    timing.frameEnd = performance.now();
                    window.timings.push({ handled: timing.handled - timing.at, frame: timing.frameEnd - timing.frameStart,
                                          shown: timing.frameEnd - timing.at });
                });
            });
        }, true);
        window.addEventListener('input', () => { key.handled = performance.now(); });
    });
    const byOrder = [[], [], [], []];
    for (let i = 0; i < digits; ++i) {
        const state = await windowState(page);
        const order = [12, 11, 10, 9].findIndex((box) => state.boxes[box].enabled);
        const digit = String(exerciseOf(state).digits[order]);
        await page.click(`#Edit${12 - order}`);
        await pause(20);
        await page.keyboard.press(digit, { delay: kKeyHeldMs });
        await page.waitForFunction((count) => window.timings.length === count, {}, i + 1);
        byOrder[order].push(await page.evaluate(() => window.timings.at(-1)));
    }
    await context.close();
    return byOrder;
}

const site = siteDir();
const lighthouse = (await testsPackage('lighthouse'))?.default ?? null;
const desktopConfig = lighthouse && (await testsPackage('lighthouse/core/config/desktop-config.js')).default;
const { browser, close } = await launchBrowser();
const started = new Date();
const { pages, stop } = await startPages(browser, site);
try {
    const drill = pages[0];
    const frozen = pages.find((page) => page.frozen);
    const oneBox = pages.at(-1);
    for (const page of pages)
        page.visits = [];
    for (let run = 0; run < runs; ++run) {
        // Each page goes first, second and third in turn.
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[(run + i) % pages.length];
            page.visits.push(await firstAndRepeatVisit(browser, page.server));
        }
    }

    console.log(`Started ${started.toISOString()}; Chromium ${await browser.version()}; ` +
                `load average ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(', ')} at the end of the visits.\n`);

    console.log(`## Navigation to first exercise, ${runs} interleaved runs of each page\n`);
    console.log('From navigation to the end of the first frame that shows the first exercise (ms):\n');
    console.log('| page | visit | median | min | max | against the frozen page | against the one-box page |');
    console.log('|---|---|---|---|---|---|---|');
    for (const kind of ['first', 'repeat']) {
        const floor = median(frozen.visits.map((v) => v[kind].shown));
        const base = median(oneBox.visits.map((v) => v[kind].shown));
        for (const { name, visits } of pages) {
            const times = visits.map((v) => v[kind].shown);
            console.log(`| ${name} | ${kind} | ${ms(median(times))} | ${ms(Math.min(...times))} | ` +
                        `${ms(Math.max(...times))} | ${(median(times) / floor).toFixed(2)} | ${(median(times) / base).toFixed(2)} |`);
        }
    }
    console.log();
    for (const { name, visits } of pages) {
        const controlled = visits.filter((v) => v.repeatControlled).length;
        const fromNetwork = visits.reduce((sum, v) => sum + v.repeatFetched.length, 0);
        console.log(`${name}: ${controlled} of ${runs} repeat visits under the service worker; ` +
                    `${fromNetwork} requests reached the server in all repeat visits together.`);
    }

    console.log('\n## Where the time goes: medians of the milestones, ms from navigation\n');
    const milestoneNames = [
        ['html', 'page (HTML) received'],
        ['velorim.css asked', 'style sheet asked for (of the service worker, on a repeat visit)'],
        ['velorim.css', 'style sheet received'],
        ['velorim.js asked', 'script asked for (of the service worker, on a repeat visit)'],
        ['velorim.js', 'script received'],
        ['baseline.js', 'script received (one-box page)'],
        ['velorim.wasm', 'WebAssembly received'],
        ['scriptRuns', 'script starts'],
        ['compileStarted', 'WebAssembly handed to the compiler'],
        ['compiled', 'compiled'],
        ['instantiated', 'compiled and instantiated'],
        ['written', 'first exercise written (parsed, on the frozen page)'],
        ['focusAsked', 'focus asked for'],
        ['focused', 'focused (the page styled and laid out)'],
        ['serviceWorkerRegistered', 'service worker registered'],
        ['contentLoaded', 'DOMContentLoaded'],
        ['load', 'load event'],
        ['firstPaint', 'first contentful paint'],
        ['shown', 'end of the first frame with the exercise'],
    ];
    const columns = pages.flatMap(({ name, visits }) => ['first', 'repeat'].map((kind) => ({ name, kind, visits })));
    console.log(`| milestone | ${columns.map((c) => `${c.name}, ${c.kind}`).join(' | ')} |`);
    console.log(`|---|${columns.map(() => '---').join('|')}|`);
    for (const [key, label] of milestoneNames) {
        const cells = columns.map(({ kind, visits }) => {
            const values = visits.map((v) => v[kind][key]).filter((t) => t !== undefined);
            return values.length === visits.length ? ms(median(values)) : '–';
        });
        if (cells.some((cell) => cell !== '–'))
            console.log(`| ${label} | ${cells.join(' | ')} |`);
    }

    console.log('\n## Bytes of a first visit\n');
    console.log('Every file that the server sent during a first visit, up to the service worker\'s being ready, ' +
                'its fetches included (first run):\n');
    // The frozen page's service worker is the drill's, which fetches the drill's files.
    for (const { name, server, visits } of pages.filter((page) => !page.frozen))
        printFiles(name, fetchedFiles(server, visits[0].firstFetched));
    for (const { name, files } of await languageVisits(browser, drill.server)) {
        const others = files.filter((file) => /^[a-z]{2}\.html$/.test(file.name) && file.name !== name);
        printFiles(`Velorim, a first visit to ${name}${others.length ? `; other languages' pages: ${others.map((f) => f.name).join(', ')}` : ''}`, files);
    }
    const allRaw = readdirSync(site).reduce((sum, name) => sum + readFileSync(join(site, name)).length, 0);
    const allGz = readdirSync(site).reduce((sum, name) => sum + gzipped(join(site, name)), 0);
    console.log(`Velorim's whole folder (${readdirSync(site).length} files, every language and the pictures for ` +
                `installing included): ${kB(allRaw)} kB, ${kB(allGz)} kB gzipped.\n`);

    console.log('## Lighthouse\n');
    if (lighthouse === null) {
        console.log('Not measured: the `lighthouse` package is not installed in web/tests/node_modules.\n');
    } else if (lighthouseRuns === 0) {
        console.log('Not measured: no Lighthouse runs were asked for.\n');
    } else {
        console.log(`${lighthouseRuns} interleaved runs of each page with each setting; the scores are the lowest ` +
                    'of the runs, the times medians, and the total blocking time of every run is given:\n');
        console.log('| page | settings | throttling | performance | accessibility | best practices | SEO | ' +
                    'total blocking time (ms) | runs (ms) | first contentful paint (ms) | largest contentful paint (ms) |');
        console.log('|---|---|---|---|---|---|---|---|---|---|---|');
        const settings = [['phone', undefined, 'simulate'], ['desktop', desktopConfig, 'simulate'],
                          ['phone', undefined, 'devtools'], ['desktop', desktopConfig, 'devtools']];
        for (const [settingsName, config, method] of settings) {
            const results = new Map(pages.map(({ name }) => [name, []]));
            for (let run = 0; run < lighthouseRuns; ++run) {
                for (let i = 0; i < pages.length; ++i) {
                    const { name, server } = pages[(run + i) % pages.length];
                    results.get(name).push(await lighthouseRun(lighthouse, browser, server.url, config, method));
                }
            }
            for (const [name, values] of results) {
                const score = (id) => Math.round(100 * Math.min(...values.map((r) => r.scores[id])));
                console.log(`| ${name} | ${settingsName} | ${method} | ${score('performance')} | ${score('accessibility')} | ` +
                            `${score('best-practices')} | ${score('seo')} | ${ms(median(values.map((r) => r.tbt)))} | ` +
                            `${values.map((r) => Math.round(r.tbt)).join(', ')} | ${ms(median(values.map((r) => r.fcp)))} | ` +
                            `${ms(median(values.map((r) => r.lcp)))} |`);
            }
        }
        console.log();
    }

    const digits = 4 * runs;
    console.log(`## One right digit, ${digits} digits\n`);
    console.log('From the key\'s event (ms): the page\'s handling of the change; the work of the next frame, from ' +
                'its start to its end; the key to the end of that frame, with the wait for its turn:\n');
    console.log('| page | column | digits | handled, median | handled + frame, median | handled + frame, 95th percentile | ' +
                'to the end of the frame, median | to the end of the frame, 95th percentile | to the end of the frame, max |');
    console.log('|---|---|---|---|---|---|---|---|---|');
    const row = (pageName, name, times) => {
        const work = times.map((t) => t.handled + t.frame);
        const shown = times.map((t) => t.shown);
        console.log(`| ${pageName} | ${name} | ${times.length} | ${ms(median(times.map((t) => t.handled)))} | ${ms(median(work))} | ` +
                    `${ms(percentile(work, 0.95))} | ${ms(median(shown))} | ${ms(percentile(shown, 0.95))} | ` +
                    `${ms(Math.max(...shown))} |`);
    };
    for (const { name, server } of pages.filter((page) => page.drill)) {
        const byOrder = await rightDigitTimes(browser, server.url, digits);
        ['units', 'tens', 'hundreds', 'thousands (brings the next exercise)'].forEach((column, order) =>
            row(name, column, byOrder[order]));
        row(name, 'every column', byOrder.flat());
    }
} finally {
    await close();
    await stop();
}
