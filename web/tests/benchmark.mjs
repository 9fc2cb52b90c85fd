// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the web edition in headless Chromium (a benchmark, not a test),
// side by side with a page that shows one text in one box, served the same
// way and kept by a service worker the same way:
// - first visits (fresh browser context: no cache, no service worker) and
//   repeat visits (a new tab once the service worker controls the origin, so
//   the files come from its cache), interleaved, from navigation to the first
//   frame that shows the first exercise (the one text for the other page),
//   with the medians of the page's milestones on the way there;
// - the files a first visit fetches, the service worker's included, raw and
//   gzipped;
// - Lighthouse's total blocking time on its emulated phone, for both pages,
//   with its estimate of a slowed load and with a load that it slows, where
//   the `lighthouse` package is installed beside this file;
// - the time to handle one right digit.
//   VELORIM_WEB_SITE=DIR [VELORIM_OTHER_SITE=DIR] node benchmark.mjs [runs] [lighthouse runs]
// VELORIM_OTHER_SITE names another build of the page, measured in the same runs.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchBrowser, siteDir, startServer, windowState } from './harness.mjs';
import { exerciseOf } from './reference.mjs';

const runs = Number(process.argv[2] ?? 21);
const lighthouseRuns = Number(process.argv[3] ?? 5);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => (bytes / 1000).toFixed(1);
const ms = (value) => (value === undefined ? '–' : value.toFixed(1));
const gzipped = (file) => gzipSync(readFileSync(file), { level: 9 }).length;

// Put into the page before any of its scripts: the page's clock at its
// milestones. Edit4 showing a digit is the first exercise (or the one text);
// the module is compiled and instantiated either at once, as the page's
// script runs, or from a fetch, in tasks of their own.
function recordMilestones() {
    const marks = {};
    window.milestones = marks;
    const mark = (name) => { marks[name] ??= performance.now(); };
    new PerformanceObserver((list) => {
        for (const entry of list.getEntriesByName('first-contentful-paint'))
            marks.firstPaint ??= entry.startTime;
    }).observe({ type: 'paint', buffered: true });
    const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
        ...value,
        set(text) {
            value.set.call(this, text);
            if (this.id === 'Edit4' && text !== '' && marks.written === undefined) {
                mark('written');
                requestAnimationFrame(() => setTimeout(() => mark('shown')));
            }
        },
    });
    // The page's script asks for its first element as it starts.
    const { getElementById } = Document.prototype;
    Document.prototype.getElementById = function (...args) {
        mark('scriptRuns');
        return getElementById.apply(this, args);
    };
    // Time spent in the guidance panel's caret and scroll resets, which lay
    // the page out at once, until the first exercise's frame.
    marks.panelLayout = 0;
    const timed = (method) => function (...args) {
        const start = performance.now();
        try {
            return method.apply(this, args);
        } finally {
            if (marks.shown === undefined)
                marks.panelLayout += performance.now() - start;
        }
    };
    HTMLTextAreaElement.prototype.setSelectionRange = timed(HTMLTextAreaElement.prototype.setSelectionRange);
    const scrollTop = Object.getOwnPropertyDescriptor(Element.prototype, 'scrollTop');
    Object.defineProperty(Element.prototype, 'scrollTop', { ...scrollTop, set: timed(scrollTop.set) });
    const { fetch } = window;
    window.fetch = function (resource, ...rest) {
        if (String(resource?.url ?? resource).endsWith('.wasm'))
            mark('wasmAsked');
        return fetch.call(this, resource, ...rest);
    };
    // Compiled and instantiated at once, without waiting for a task.
    for (const [name, before, after] of [['Module', 'compileStarted', 'compiled'], ['Instance', 'compiled', 'instantiated']]) {
        WebAssembly[name] = new Proxy(WebAssembly[name], {
            construct(target, args) {
                mark(before);
                const made = Reflect.construct(target, args);
                mark(after);
                return made;
            },
        });
    }
    for (const name of ['instantiateStreaming', 'instantiate']) {
        const original = WebAssembly[name];
        WebAssembly[name] = function (...args) {
            mark('compileStarted');
            return original.apply(this, args).then((result) => {
                mark('instantiated');
                return result;
            });
        };
    }
}

// The milestones of one visit, from navigation, in the order they come.
async function milestones(page) {
    return page.evaluate(() => {
        const times = { ...window.milestones };
        const [navigation] = performance.getEntriesByType('navigation');
        times.html = navigation.responseEnd;
        times.contentLoaded = navigation.domContentLoadedEventStart;
        times.load = navigation.loadEventStart;
        for (const entry of performance.getEntriesByType('resource')) {
            const name = new URL(entry.name).pathname.split('/').pop();
            times[name] ??= entry.responseEnd;
        }
        return times;
    });
}

// One visit in a new tab of `context`, up to the first frame of the first exercise.
async function visit(context, url) {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(recordMilestones);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => typeof window.milestones.shown === 'number');
    // The paint's time is reported once the frame is on the screen.
    await page.waitForFunction(() => typeof window.milestones.firstPaint === 'number');
    const times = await milestones(page);
    const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
    return { page, times, controlled };
}

// A first visit in a fresh context, then a repeat visit once the service
// worker that the first one registered controls the origin. The server's log
// tells what each of the two fetched from the network.
async function firstAndRepeatVisit(browser, server) {
    const context = await browser.createBrowserContext();
    try {
        const logStart = server.log.length;
        const first = await visit(context, server.url);
        await first.page.evaluate(() => navigator.serviceWorker.ready);
        // Whatever the service worker fetched while it installed has been logged.
        await new Promise((resolve) => setTimeout(resolve, 200));
        const firstFetched = server.log.slice(logStart);
        await first.page.close();
        const repeatStart = server.log.length;
        const repeat = await visit(context, server.url);
        await new Promise((resolve) => setTimeout(resolve, 100));
        const repeatFetched = server.log.slice(repeatStart);
        await repeat.page.close();
        return { first: first.times, repeat: repeat.times, repeatControlled: repeat.controlled,
                 firstFetched, repeatFetched };
    } finally {
        await context.close();
    }
}

// Lighthouse where it is installed beside this file, else null.
async function loadLighthouse() {
    try {
        return (await import('lighthouse')).default;
    } catch (error) {
        if (error.code === 'ERR_MODULE_NOT_FOUND')
            return null;
        throw error;
    }
}

// Lighthouse's total blocking time for `url` on its emulated phone (its
// mobile settings: a mid-range phone on a slow 4G network, the CPU four times
// slower), in a fresh context. `throttlingMethod` is Lighthouse's default,
// 'simulate', which estimates the slowed page from an unslowed load, or
// 'devtools', which slows the browser itself and measures.
async function totalBlockingTime(lighthouse, browser, url, throttlingMethod) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        const result = await lighthouse(url, { logLevel: 'error', onlyCategories: ['performance'], throttlingMethod },
                                        undefined, page);
        const audits = result.lhr.audits;
        return { tbt: audits['total-blocking-time'].numericValue, fcp: audits['first-contentful-paint'].numericValue,
                 interactive: audits.interactive.numericValue };
    } finally {
        await context.close();
    }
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

// The files that the server sent, by path: every request that it answered
// with a file counts its bytes, raw and gzipped as a host that compresses sends them.
function fetchedFiles(server, fetched) {
    const files = new Map();
    for (const { path, status } of fetched) {
        const name = path.slice(1) || 'index.html';
        const file = join(server.dir, name);
        const entry = files.get(name) ?? { name, requests: 0, statuses: new Set(), raw: 0, gz: 0 };
        entry.requests += 1;
        entry.statuses.add(status);
        if (status === 200) {
            entry.raw += readFileSync(file).length;
            entry.gz += gzipped(file);
        }
        files.set(name, entry);
    }
    return [...files.values()].sort((a, b) => b.gz - a.gz);
}

const site = siteDir();
const baselineDir = join(fileURLToPath(new URL('.', import.meta.url)), 'baseline');
// Another build of the page, such as the one before a change, measured in the same runs.
const otherSite = process.env.VELORIM_OTHER_SITE;
const drill = await startServer(site);
const other = otherSite ? await startServer(otherSite) : null;
const baseline = await startServer(baselineDir);
const lighthouse = await loadLighthouse();
const { browser, close } = await launchBrowser();
try {
    const oneBox = { name: 'one text box', server: baseline, visits: [] };
    const pages = [{ name: 'Velorim', server: drill, visits: [] },
                   ...(other ? [{ name: 'Velorim, other build', server: other, visits: [] }] : []), oneBox];
    for (let run = 0; run < runs; ++run) {
        // Each page goes first in every other run.
        for (const page of run % 2 === 0 ? pages : pages.slice().reverse())
            page.visits.push(await firstAndRepeatVisit(browser, page.server));
    }

    console.log('## Bytes of a first visit\n');
    console.log('Every file that the server sent during a first visit, the service worker\'s fetches included ' +
                '(first run):\n');
    for (const { name, server, visits } of pages) {
        const files = fetchedFiles(server, visits[0].firstFetched);
        console.log(`### ${name}\n`);
        console.log('| file | requests | raw (B) | gzip -9 (B) |\n|---|---|---|---|');
        for (const file of files)
            console.log(`| ${file.name} | ${file.requests} (${[...file.statuses].join(', ')}) | ${file.raw} | ${file.gz} |`);
        const raw = files.reduce((sum, file) => sum + file.raw, 0);
        const gz = files.reduce((sum, file) => sum + file.gz, 0);
        console.log(`| **all ${files.length} files** | ${files.reduce((sum, file) => sum + file.requests, 0)} | ` +
                    `**${raw} (${kB(raw)} kB)** | **${gz} (${kB(gz)} kB)** |\n`);
    }
    const allRaw = readdirSync(site).reduce((sum, name) => sum + readFileSync(join(site, name)).length, 0);
    const allGz = readdirSync(site).reduce((sum, name) => sum + gzipped(join(site, name)), 0);
    console.log(`Velorim's whole folder (${readdirSync(site).length} files, the pictures for installing included): ` +
                `${kB(allRaw)} kB, ${kB(allGz)} kB gzipped.\n`);

    console.log(`## Navigation to first exercise, ${runs} interleaved runs of each page\n`);
    console.log('| page | visit | median (ms) | min (ms) | max (ms) | ratio of medians |\n|---|---|---|---|---|---|');
    for (const kind of ['first', 'repeat']) {
        const base = median(oneBox.visits.map((v) => v[kind].shown));
        for (const { name, visits } of pages) {
            const times = visits.map((v) => v[kind].shown);
            console.log(`| ${name} | ${kind} | ${ms(median(times))} | ${ms(Math.min(...times))} | ` +
                        `${ms(Math.max(...times))} | ${(median(times) / base).toFixed(2)} |`);
        }
    }
    for (const { name, visits } of pages) {
        const uncontrolled = visits.filter((v) => !v.repeatControlled).length;
        const fromNetwork = visits.reduce((sum, v) => sum + v.repeatFetched.length, 0);
        console.log(`\n${name}: ${runs - uncontrolled} of ${runs} repeat visits under the service worker; ` +
                    `${fromNetwork} requests reached the server in all repeat visits together.`);
    }

    console.log('\n## Where the time goes: medians of the milestones, ms from navigation\n');
    const milestoneNames = [
        ['html', 'page (HTML) received'],
        ['velorim.css', 'style sheet received'],
        ['velorim.js', 'script received'],
        ['baseline.js', 'script received'],
        ['velorim.wasm', 'WebAssembly received'],
        ['scriptRuns', 'script starts'],
        ['wasmAsked', 'WebAssembly fetch asked for'],
        ['contentLoaded', 'DOMContentLoaded'],
        ['compileStarted', 'WebAssembly handed to the compiler'],
        ['compiled', 'compiled'],
        ['instantiated', 'compiled and instantiated'],
        ['written', 'first exercise written (FormCreate)'],
        ['firstPaint', 'first contentful paint'],
        ['shown', 'first frame with the exercise'],
        ['load', 'load event'],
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

    console.log('\nBefore that frame, the guidance panel\'s caret and scroll resets, which lay the page out at ' +
                `once, took a median ${columns.map(({ name, kind, visits }) =>
                    `${ms(median(visits.map((v) => v[kind].panelLayout)))} ms (${name}, ${kind})`).join(', ')}.`);

    console.log('\n## Lighthouse, mobile: total blocking time\n');
    if (lighthouse === null) {
        console.log('Not measured: the `lighthouse` package is not installed in web/tests/node_modules.');
    } else {
        console.log(`${lighthouseRuns} interleaved runs of each page with each throttling method; medians, ` +
                    'and the total blocking time of every run:\n');
        console.log('| page | throttling | total blocking time (ms) | ratio | runs (ms) | ' +
                    'first contentful paint (ms) | interactive (ms) |');
        console.log('|---|---|---|---|---|---|---|');
        for (const method of ['simulate', 'devtools']) {
            const results = new Map(pages.map(({ name }) => [name, []]));
            for (let run = 0; run < lighthouseRuns; ++run) {
                for (const { name, server } of run % 2 === 0 ? pages : pages.slice().reverse())
                    results.get(name).push(await totalBlockingTime(lighthouse, browser, server.url, method));
            }
            const base = median(results.get(oneBox.name).map((r) => r.tbt));
            for (const [name, values] of results) {
                const tbt = median(values.map((r) => r.tbt));
                // With the other page's median at 0, a ratio says nothing: only whether both are 0.
                const ratio = base === 0 ? (tbt === 0 ? 'both 0' : '–') : (tbt / base).toFixed(2);
                console.log(`| ${name} | ${method} | ${ms(tbt)} | ${ratio} | ` +
                            `${values.map((r) => Math.round(r.tbt)).join(', ')} | ` +
                            `${ms(median(values.map((r) => r.fcp)))} | ${ms(median(values.map((r) => r.interactive)))} |`);
            }
        }
    }

    console.log('\n## One right digit, from key press\n');
    const byOrder = await rightDigitTimes(browser, drill.url, 4 * runs);
    console.log('| column | digits | handled, median (ms) | next frame, median (ms) |\n|---|---|---|---|');
    ['units', 'tens', 'hundreds', 'thousands (brings the next exercise)'].forEach((name, order) => {
        const times = byOrder[order];
        console.log(`| ${name} | ${times.length} | ${median(times.map((t) => t[0])).toFixed(2)} | ${median(times.map((t) => t[1])).toFixed(2)} |`);
    });
} finally {
    await close();
    await drill.stop();
    await other?.stop();
    await baseline.stop();
}
