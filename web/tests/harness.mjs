// SPDX-License-Identifier: GPL-3.0-or-later

// Serves the web edition on 127.0.0.1 and opens it in the browser engine that
// VELORIM_WEB_ENGINE names: chromium (the default) or firefox, both through
// puppeteer-core, or webkit, through WebKitWebDriver (webkit.mjs).
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from './webkit.mjs';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
export const firefoxPath = '/usr/bin/firefox-esr';

export const engine = process.env.VELORIM_WEB_ENGINE ?? 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engine))
    throw new Error(`VELORIM_WEB_ENGINE names no engine of the tests: ${engine}`);

// What a test asks of the browser beyond the page itself, and the engines
// whose driver can give it. WebDriver BiDi (Firefox) sets the screen's pixel
// ratio, runs a script before the page's own and takes the network away;
// classic WebDriver (WebKit) does none of these.
const driverCalls = {
    touch: ['touch emulation (Emulation.setTouchEmulationEnabled)', ['chromium']],
    fontSize: ['the default font size (Page.setFontSizes)', ['chromium']],
    devtools: ['a DevTools protocol call', ['chromium']],
    accessibilityTree: [
        'the accessibility tree (page.accessibility.snapshot, Accessibility.getFullAXTree)',
        ['chromium'],
    ],
    pixelRatio: ["a device pixel ratio of the test's choice", ['chromium', 'firefox']],
    scriptFirst: ["a script run before the page's own", ['chromium', 'firefox']],
    offline: ['the network taken away', ['chromium', 'firefox']],
    // WebKitWebDriver switches windows without focusing them: no window
    // manager runs on its X server.
    activation: ['a window brought to the front with the focus', ['chromium', 'firefox']],
    // MiniBrowser's window is never narrower than its toolbar, 447 pixels in
    // the tests' X session.
    narrowWindow: ['a viewport narrower than 450 pixels', ['chromium', 'firefox']],
    // Classic WebDriver's print command, which WebKitWebDriver does not carry out.
    print: ['printing the page to PDF (page.pdf)', ['chromium', 'firefox']],
};

// The widest viewport that needs `narrowWindow`.
export const kNarrowWindow = 450;

// Every engine's default font size, in pixels, which the tests need not set.
const kDefaultFontSize = 16;

// The keypad's Enter key, which puppeteer's keyboard over WebDriver BiDi knows
// by WebDriver's key value alone.
export const numpadEnter = engine === 'firefox' ? '\uE007' : 'NumpadEnter';

// For node:test's `skip`: false where this engine's driver offers every call
// named, or the reason why the test cannot run here.
export function lacks(...calls) {
    const missing = calls.filter((call) => !driverCalls[call][1].includes(engine));
    return (
        missing.length > 0 &&
        `${engine}'s driver does not offer ${missing.map((call) => driverCalls[call][0]).join(', ')}`
    );
}

export function siteDir() {
    const dir = process.env.VELORIM_WEB_SITE;
    if (!dir) throw new Error('VELORIM_WEB_SITE must name the folder of the built web edition');
    return dir;
}

// A static server like the one scripts/web.sh starts, on a free port. Its
// access log, in `log`, tells which files reached the browser from the network
// rather than from a cache.
export async function startServer(dir = siteDir()) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir], {
        stdio: ['ignore', 'pipe', 'pipe'],
    });
    const log = [];
    createInterface({ input: server.stderr }).on('line', (line) => {
        const match = /"GET (\S+) HTTP\/[\d.]+" (\d+)/.exec(line);
        if (match) log.push({ path: new URL(match[1], 'http://host').pathname, status: Number(match[2]) });
    });
    const port = await new Promise((resolve, reject) => {
        createInterface({ input: server.stdout }).on('line', (line) => {
            const match = /port (\d+)/.exec(line);
            if (match) resolve(Number(match[1]));
        });
        server.on('error', reject);
        server.on('exit', (code) => reject(new Error(`the static server ended early (${code})`)));
    });
    server.removeAllListeners('exit');
    return {
        dir,
        log,
        url: `http://127.0.0.1:${port}/`,
        stop: () =>
            new Promise((resolve) => {
                if (server.exitCode !== null || server.signalCode !== null) return resolve();
                server.once('exit', resolve);
                server.kill();
            }),
    };
}

// Headless Chromium with these command-line switches besides the tests' own.
export async function launchBrowser(extraArgs = []) {
    const profile = mkdtempSync(join(tmpdir(), 'velorim-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromiumPath,
        headless: true,
        userDataDir: profile,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--font-render-hinting=none',
            ...extraArgs,
        ],
    });
    return {
        browser,
        close: async () => {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A browser of the tests' engine, whose own language is `language` when
// given, without the back-forward cache when `backForwardCache` is false, and
// set to reduce motion, as a learner's system may be, with `reducedMotion`.
export async function launchEngine({ language = null, backForwardCache = true, reducedMotion = false } = {}) {
    if (engine === 'chromium') {
        return launchBrowser([
            ...(language ? [`--lang=${language}`, `--accept-lang=${language},${language.split('-')[0]}`] : []),
            ...(backForwardCache ? [] : ['--disable-back-forward-cache']),
            ...(reducedMotion ? ['--force-prefers-reduced-motion'] : []),
        ]);
    }
    if (engine === 'webkit') return launchWebKit({ language, backForwardCache, reducedMotion });
    const profile = mkdtempSync(join(tmpdir(), 'velorim-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: firefoxPath,
        headless: true,
        userDataDir: profile,
        extraPrefsFirefox: {
            // The tests write and read the clipboard from the page's script, as
            // Chromium's granted permissions let them.
            'dom.events.testing.asyncClipboard': true,
            ...(language
                ? {
                      'intl.accept_languages': `${language}, ${language.split('-')[0]}`,
                      'intl.locale.requested': language,
                  }
                : {}),
            ...(backForwardCache ? {} : { 'browser.sessionhistory.max_total_viewers': 0 }),
            ...(reducedMotion ? { 'ui.prefersReducedMotion': 1 } : {}),
        },
    });
    sendInTurn(browser.connection);
    return {
        browser,
        close: async () => {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// Firefox's answers to two commands in flight at once come one after the
// other, the second about 40 ms late (as long as TCP's delayed acknowledgement
// holds a packet back, which may be the cause); puppeteer sends many such
// pairs (finding an element and freeing its handle), which made Firefox's
// tests twice as slow as Chromium's. So each command waits until the one
// before it is answered, or at most 100 ms where that one waits on the page,
// such as for a condition to hold.
function sendInTurn(connection) {
    if (typeof connection?.send !== 'function') throw new Error("puppeteer's WebDriver BiDi connection has no send()");
    const send = connection.send.bind(connection);
    let previous = Promise.resolve();
    connection.send = (...command) => {
        const answered = previous.catch(() => {});
        const turn = Promise.race([answered, new Promise((resolve) => setTimeout(resolve, 100).unref())]);
        previous = turn.then(() => send(...command));
        return previous;
    };
}

// Opens the page and waits for the first exercise; every console message of
// level error and every uncaught script error is kept in `problems`. With
// `clockMs`, the page's clock reads that many milliseconds at every seeding;
// `search` is the address's query, such as "?lang=en"; with `touch`, the page
// is on a phone's touch screen; `fontSize` is the browser's default font size in pixels.
export async function openDrill(
    browser,
    url,
    {
        width = 800,
        height = 600,
        deviceScaleFactor = 1,
        clockMs = null,
        search = '',
        touch = false,
        fontSize = null,
    } = {},
) {
    const page = await browser.newPage();
    if (fontSize !== null && fontSize !== kDefaultFontSize && lacks('fontSize')) throw new Error(lacks('fontSize'));
    if (engine === 'webkit') {
        // Classic WebDriver reports neither requests nor console messages:
        // the page's own hooks keep its errors (webkit.mjs).
        await page.setViewport({ width, height });
        await page.goto(url + search);
        await waitForExercise(page);
        return { page, problems: page.problems, settled: () => page.settled() };
    }
    await page.setViewport({ width, height, deviceScaleFactor, isMobile: touch, hasTouch: touch });
    if (fontSize !== null && fontSize !== kDefaultFontSize) {
        const cdp = await page.createCDPSession();
        await cdp.send('Page.enable');
        await cdp.send('Page.setFontSizes', { fontSizes: { standard: fontSize } });
    }
    if (clockMs !== null) {
        await page.evaluateOnNewDocument((ms) => {
            Object.defineProperty(performance, 'timeOrigin', { value: 0 });
            performance.now = () => ms;
        }, clockMs);
    }
    const problems = [];
    page.on('console', (message) => {
        // The browser fetches the manifest's icons on its own; leaving the page
        // cuts that short and it says so. Whether the icons serve is the
        // installability test's to check.
        const iconCutShort = /^Error while trying to use the following icon from the Manifest: .* \(Download error/;
        if ((message.type() === 'error' || message.type() === 'warn') && !iconCutShort.test(message.text()))
            problems.push(`console ${message.type()}: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    // The page that its script sends on to the language asked for with ?lang=
    // is left while Chromium may still fetch its manifest, and now and then
    // Chromium then reports that manifest as empty. Such a report from the page
    // left is dropped as the next page comes; each manifest is read whole by
    // the tests of the page's facts and of installing.
    const leftManifest = 'console error: Manifest: Line: 1, column: 1, Syntax error.';
    const openedAt = new URL(url + search).pathname;
    page.on('framenavigated', (frame) => {
        if (frame === page.mainFrame() && new URL(frame.url()).pathname !== openedAt) {
            for (let index = problems.indexOf(leftManifest); index >= 0; index = problems.indexOf(leftManifest))
                problems.splice(index, 1);
        }
    });
    // A request that the browser cancels, as the page is left or closed, is no
    // fault of the page (Chromium's and Firefox's words for it).
    page.on('requestfailed', (request) => {
        if (!['net::ERR_ABORTED', 'NS_BINDING_ABORTED'].includes(request.failure()?.errorText))
            problems.push(`request failed: ${request.url()}`);
    });
    const inFlight = requestsInFlight(page);
    await page.goto(url + search, { waitUntil: 'load' });
    await waitForExercise(page);
    return { page, problems, settled: inFlight.settled };
}

// The page's requests not yet answered, the browser's own among them (such as
// the manifest's icons); `settled()` resolves once none is left, so that a
// test may stop the server that answers them.
function requestsInFlight(page) {
    const open = new Set();
    let wake = () => {};
    const done = (request) => {
        open.delete(request);
        if (open.size === 0) wake();
    };
    page.on('request', (request) => {
        // A redirect asks anew; the request redirected is answered.
        for (const redirected of request.redirectChain()) open.delete(redirected);
        open.add(request);
    });
    page.on('requestfinished', done);
    page.on('requestfailed', done);
    return {
        settled: () =>
            new Promise((resolve) => {
                if (open.size === 0) return resolve();
                wake = resolve;
            }),
    };
}

// Until the page shows an exercise. A document without the box yet shows
// none: WebKit once ran the wait in one while a page was being replaced by
// its language's.
export async function waitForExercise(page) {
    await page.waitForFunction(() => (document.getElementById('Edit4')?.value ?? '') !== '');
}

// What the window shows, read from its elements.
export async function windowState(page) {
    return page.evaluate(() => {
        const boxes = {};
        for (let box = 1; box <= 12; ++box) {
            const element = document.getElementById(`Edit${box}`);
            boxes[box] = { text: element.value, enabled: !element.disabled };
        }
        const items = [...document.querySelectorAll('#RadioGroup1 input[type="radio"]')];
        const focused = document.activeElement;
        return {
            boxes,
            lines: document.getElementById('Memo1').value.split('\n'),
            itemIndex: items.findIndex((item) => item.checked),
            focus:
                focused === document.body || focused === null
                    ? null
                    : focused.type === 'radio'
                      ? `item ${items.indexOf(focused)}`
                      : focused.closest('#Languages a')
                        ? `language ${focused.lang}`
                        : focused.id,
            announcement: document.getElementById('Announcements').textContent.trim(),
        };
    });
}
