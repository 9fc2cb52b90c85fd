// SPDX-License-Identifier: GPL-3.0-or-later

// Where the time goes between the navigation and the end of the first frame
// with the first exercise, from the browser's own trace (Chrome's tracing, as
// the Performance panel of its developer tools records it), for the drill,
// the frozen page and the one-box page (pages.mjs), first and repeat visits,
// interleaved. On the main thread of the page's renderer, every traced piece
// of work in that time is counted once, by its own time (what the pieces
// inside it took left out), under what it is (the nearest known name among it
// and the pieces around it) and on whose behalf it ran (the nearest of the
// page's scripts, the parser, the frame's own rendering, the browser's work
// on DOMContentLoaded and load); the tables give medians.
//   VELORIM_WEB_SITE=DIR [VELORIM_OTHER_SITE=DIR] node bench/web/trace.mjs [runs]
// VELORIM_OTHER_SITE names another build of the drill, traced in the same runs.
// With VELORIM_TRACE_DIR=DIR every trace is kept there, for the Performance
// panel (its "Load profile").
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, serviceWorkerReady, siteDir, startPages, visit } from './pages.mjs';

const runs = Number(process.argv[2] ?? 7);
const keptDir = process.env.VELORIM_TRACE_DIR;
const categories = [
    'devtools.timeline', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.frame',
    'v8', 'v8.execute', 'disabled-by-default-v8.compile', 'v8.wasm', 'blink', 'blink.user_timing', 'loading',
    'toplevel', 'navigation', 'cc', 'benchmark',
];

// What a piece of work is, by the names of the trace's events.
const kinds = [
    [/^ParseHTML$/, 'HTML parsing'],
    [/^ParseAuthorStyleSheet$/, 'style sheet parsing'],
    [/^(wasm\.|v8\.wasm\.)/, 'WebAssembly compilation and instantiation'],
    [/^(v8\.compile|v8\.compileModule|V8\.(Compile|Parse|PreParse|CollectSourcePositions|StreamingFinalization|OffThreadFinalization|DeserializeIsolate))/, 'script compilation'],
    [/^(MinorGC|MajorGC|V8\.GC|BlinkGC|V8\.Scavenge|V8\.Mark)/, 'garbage collection'],
    [/^(v8\.evaluateModule|v8\.run|EvaluateScript|FunctionCall|RunMicrotasks|TimerFire|FireAnimationFrame|EventDispatch|v8\.callFunction|V8\.Execute)$/, 'script running'],
    [/^UpdateLayoutTree$/, 'style recalculation'],
    [/^Layout$/, 'layout'],
    [/^(PrePaint|Paint|Layerize|UpdateLayer|Commit|PaintImage|RasterTask|Decode.*)$/, 'paint and commit'],
];
// On whose behalf: the nearest of these around a piece of work.
const behalves = [
    [/^(v8\.evaluateModule|EvaluateScript|FunctionCall|RunMicrotasks|TimerFire|FireAnimationFrame|EventDispatch|v8\.run)$/, 'the page\'s scripts'],
    [/^ParseHTML$/, 'the parser'],
    [/^(RenderFrameImpl::DidDispatchDOMContentLoadedEvent|RenderFrameImpl::didFinishLoad|RenderFrameImpl::didStopLoading)$/, 'the browser, on DOMContentLoaded and load'],
    [/^(ProxyMain::BeginMainFrame|WebFrameWidgetImpl::UpdateLifecycle|PageAnimator::serviceScriptedAnimations)$/, 'the frame'],
];
const kindOf = (name) => kinds.find(([pattern]) => pattern.test(name))?.[1];
const behalfOf = (name) => behalves.find(([pattern]) => pattern.test(name))?.[1];

// The page's renderer main thread in `events`, the navigation's start and the
// end of the first frame with the exercise (the page's user-timing marks).
function pageThread(events, url) {
    const start = events.find((e) => e.name === 'navigationStart' && e.args?.data?.documentLoaderURL?.startsWith(url));
    const shown = events.find((e) => e.name === 'velorim-shown' && e.pid === start.pid);
    return { pid: start.pid, tid: start.tid, from: start.ts, to: shown.ts };
}

// Milliseconds of own time by "behalf: kind" on the page's main thread, and
// the whole, busy and idle time, from the navigation to the first frame with the exercise.
function timeSpent(events, url) {
    const { pid, tid, from, to } = pageThread(events, url);
    const pieces = events
        .filter((e) => e.pid === pid && e.tid === tid && e.ph === 'X' && e.dur > 0 && e.ts < to && e.ts + e.dur > from)
        .map((e) => ({ name: e.name, start: Math.max(e.ts, from), end: Math.min(e.ts + e.dur, to), inner: 0 }))
        .sort((a, b) => a.start - b.start || b.end - a.end);
    const spent = new Map();
    const add = (key, microseconds) => spent.set(key, (spent.get(key) ?? 0) + microseconds / 1000);
    const stack = [];
    const tasks = [];
    let firstParse;
    // Each piece's own time is known once the pieces inside it have been seen.
    const close = (piece) => {
        const around = stack;
        const kind = [piece, ...around.slice().reverse()].map((p) => kindOf(p.name)).find(Boolean) ?? 'other work';
        const behalf = [piece, ...around.slice().reverse()].map((p) => behalfOf(p.name)).find(Boolean) ?? 'other tasks';
        add(`${behalf}: ${kind}`, piece.end - piece.start - piece.inner);
    };
    for (const piece of pieces) {
        while (stack.length && stack.at(-1).end <= piece.start)
            close(stack.pop());
        if (stack.length)
            stack.at(-1).inner += piece.end - piece.start;
        else
            tasks.push(piece);
        if (piece.name === 'ParseHTML')
            firstParse ??= piece.start;
        stack.push(piece);
    }
    while (stack.length)
        close(stack.pop());
    firstParse ??= to;
    const busy = tasks.reduce((sum, task) => sum + Math.max(0, task.end - Math.max(task.start, firstParse)), 0);
    return { spent, whole: (to - from) / 1000, busy: busy / 1000, beforeParsing: (firstParse - from) / 1000 };
}

async function tracedVisit(context, url, file) {
    const page = await visit(context, url, (tab) => tab.tracing.start({ categories }));
    const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
    if (keptDir)
        writeFileSync(join(keptDir, file), JSON.stringify(trace));
    return { page, result: timeSpent(trace.traceEvents, url) };
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => value.toFixed(1);

if (keptDir)
    mkdirSync(keptDir, { recursive: true });
const { browser, close } = await launchBrowser();
const { pages, stop } = await startPages(browser, siteDir());
try {
    const results = new Map(pages.flatMap(({ name }) => ['first', 'repeat'].map((kind) => [`${name}, ${kind}`, []])));
    for (let run = 0; run < runs; ++run) {
        for (let i = 0; i < pages.length; ++i) {
            const { name, server } = pages[(run + i) % pages.length];
            const tag = name.replaceAll(' ', '-');
            const context = await browser.createBrowserContext();
            try {
                const first = await tracedVisit(context, server.url, `${tag}-first-${run}.json`);
                results.get(`${name}, first`).push(first.result);
                await serviceWorkerReady(first.page);
                await first.page.close();
                const repeat = await tracedVisit(context, server.url, `${tag}-repeat-${run}.json`);
                results.get(`${name}, repeat`).push(repeat.result);
                await repeat.page.close();
            } finally {
                await context.close();
            }
        }
    }

    const columns = [...results.keys()];
    const keys = [...new Set([...results.values()].flatMap((list) => list.flatMap((r) => [...r.spent.keys()])))].sort();
    console.log(`## The main thread from navigation to the first frame with the exercise, ${runs} traced runs\n`);
    console.log('Medians in ms; each row is own time, so the rows of one visit add up to its busy time.\n');
    console.log(`| | ${columns.join(' | ')} |\n|---|${columns.map(() => '---').join('|')}|`);
    const row = (label, value) => console.log(`| ${label} | ${columns.map((c) => ms(median(results.get(c).map(value)))).join(' | ')} |`);
    row('**navigation to the end of the frame**', (r) => r.whole);
    row('navigation to the start of parsing', (r) => r.beforeParsing);
    row('main thread busy, from the start of parsing', (r) => r.busy);
    row('main thread idle, from the start of parsing', (r) => r.whole - r.beforeParsing - r.busy);
    for (const key of keys) {
        const values = columns.map((c) => median(results.get(c).map((r) => r.spent.get(key) ?? 0)));
        // Pieces that take under a tenth of a millisecond in every column are left out.
        if (values.some((value) => value >= 0.1))
            console.log(`| ${key} | ${values.map(ms).join(' | ')} |`);
    }
} finally {
    await close();
    await stop();
}
