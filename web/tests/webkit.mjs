// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK's MiniBrowser driven by WebKitWebDriver on an X server of its own,
// behind the few calls of puppeteer's page and browser that the tests make.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';
import { WebDriverSession, elementKey, webDriverKey } from './webdriver.mjs';

// Large enough for the largest screen that the tests ask for, with the browser's toolbar.
const kScreen = '4096x2400x24';

function startXServer() {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', kScreen, '-nolisten', 'tcp'], {
        stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    let log = '';
    server.stderr.on('data', (data) => {
        log += data;
    });
    return new Promise((resolve, reject) => {
        let number = '';
        server.stdio[3].on('data', (data) => {
            number += data;
            if (number.endsWith('\n')) resolve({ display: `:${number.trim()}`, stop: () => stopProcess(server) });
        });
        server.on('exit', (code) => reject(new Error(`Xvfb ended early (${code}): ${log}`)));
        server.on('error', (error) => reject(new Error(`Xvfb did not start: ${error.message}`)));
    });
}

function stopProcess(child) {
    return new Promise((resolve) => {
        if (child.exitCode !== null || child.signalCode !== null) return resolve();
        child.once('exit', resolve);
        child.kill();
    });
}

const freePort = () =>
    new Promise((resolve, reject) => {
        const probe = createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });

async function startDriver(env) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
        env,
        stdio: ['ignore', 'ignore', 'pipe'],
    });
    let log = '',
        failed = null;
    driver.stderr.on('data', (data) => {
        log += data;
    });
    driver.on('error', (error) => {
        failed = error;
    });
    const url = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
        if (failed) throw new Error(`WebKitWebDriver did not start: ${failed.message}`);
        if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended early (${driver.exitCode}): ${log}`);
        try {
            await fetch(`${url}/status`);
            return { url, stop: () => stopProcess(driver) };
        } catch (error) {
            if (tries === 100) throw error;
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }
}

// Where Debian keeps the browser that the driver runs.
const miniBrowser = readdirSync('/usr/lib')
    .map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`)
    .find((path) => existsSync(path));

// GTK's settings of a browser that reduces motion: WebKitGTK answers
// prefers-reduced-motion from GTK's animations setting.
function reducedMotionSettings() {
    const folder = mkdtempSync(join(tmpdir(), 'velorim-gtk-'));
    mkdirSync(join(folder, 'gtk-3.0'));
    writeFileSync(join(folder, 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-enable-animations=false\n');
    return folder;
}

const keepsScreenshots = Boolean(process.env.VELORIM_WEB_SCREENSHOTS || process.env.VELORIM_PICTURE_SCREENSHOTS);
const kNoScreenshots =
    'WebKit takes screenshots only where VELORIM_WEB_SCREENSHOTS or VELORIM_PICTURE_SCREENSHOTS is set';

export async function launchWebKit({ language = null, backForwardCache = true, reducedMotion = false } = {}) {
    const x = await startXServer();
    // Without a GPU, WebKitGTK composites through Mesa's software GL on every
    // core, and an idle window with a long page went on drawing: the drill's
    // took about two thirds of a core doing nothing. Without compositing it
    // takes what Chromium's and Firefox's do; but its screenshot then waits
    // for a frame that never comes, so a run that keeps screenshots composites.
    const env = { ...process.env, DISPLAY: x.display, GDK_BACKEND: 'x11' };
    if (!keepsScreenshots) env.WEBKIT_DISABLE_COMPOSITING_MODE = '1';
    delete env.WAYLAND_DISPLAY;
    const settings = reducedMotion ? reducedMotionSettings() : null;
    if (settings) env.XDG_CONFIG_HOME = settings;
    if (language) {
        env.LANG = `${language.replace('-', '_')}.UTF-8`;
        env.LANGUAGE = language.replace('-', '_');
    }
    const driver = await startDriver(env).catch(async (error) => {
        await x.stop();
        throw error;
    });
    const session = await WebDriverSession.start(driver.url, {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
            binary: miniBrowser,
            args: [
                '--automation',
                '--javascript-can-access-clipboard=true',
                ...(backForwardCache ? [] : ['--enable-page-cache=false']),
            ],
        },
    });
    const browser = new WebKitBrowser(session);
    browser.spare = await session.command('GET', '/window');
    return {
        browser,
        close: async () => {
            await session.end().catch(() => {});
            await driver.stop();
            await x.stop();
            if (settings) rmSync(settings, { recursive: true, force: true });
        },
    };
}

class WebKitBrowser {
    constructor(session) {
        this.session = session;
        this.current = null;
    }

    // A window of its own for each page; the session's first window stays
    // open and blank, as closing a session's last window ends it.
    async newPage() {
        const { handle } = await this.session.command('POST', '/window/new', { type: 'window' });
        const page = new WebKitPage(this, handle);
        await page.bringToFront();
        await page.untilToolbarShown();
        return page;
    }
}

// In the page, before each call: hooks that keep the page's console errors
// and warnings and its uncaught errors, once for each document.
const keepProblems = `if (!window.velorimProblems) {
    const kept = window.velorimProblems = [];
    for (const level of ['error', 'warn']) {
        const original = console[level];
        console[level] = (...args) => { kept.push('console ' + level + ': ' + args.join(' ')); original.apply(console, args); };
    }
    addEventListener('error', (event) => kept.push('page error: ' + event.message));
    addEventListener('unhandledrejection', (event) => kept.push('page error: ' + event.reason));
}`;

class WebKitPage {
    #browser;
    #handle;
    #url = 'about:blank';
    #closed = false;
    #mouse = { x: 0, y: 0 };

    constructor(browser, handle) {
        this.#browser = browser;
        this.#handle = handle;
        this.problems = [];
        this.keyboard = {
            type: (text) =>
                this.#keys(
                    [...text].flatMap((key) => [
                        ['keyDown', key],
                        ['keyUp', key],
                    ]),
                ),
            sendCharacter: (text) => this.keyboard.type(text),
            press: (key) =>
                this.#keys([
                    ['keyDown', key],
                    ['keyUp', key],
                ]),
            down: (key) => this.#keys([['keyDown', key]]),
            up: (key) => this.#keys([['keyUp', key]]),
        };
        this.mouse = {
            move: (x, y) =>
                this.#pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }]),
            down: () => this.#pointer([{ type: 'pointerDown', button: 0 }]),
            up: () => this.#pointer([{ type: 'pointerUp', button: 0 }]),
            wheel: ({ deltaX = 0, deltaY = 0 }) =>
                this.#actions([
                    {
                        type: 'wheel',
                        id: 'wheel',
                        actions: [
                            { type: 'scroll', x: this.#mouse.x, y: this.#mouse.y, deltaX, deltaY, origin: 'viewport' },
                        ],
                    },
                ]),
        };
    }

    async #command(method, path, body) {
        if (this.#browser.current !== this.#handle) {
            await this.#browser.session.command('POST', '/window', { handle: this.#handle });
            this.#browser.current = this.#handle;
        }
        return this.#browser.session.command(method, path, body);
    }

    // Runs a function's source in the page with JSON arguments; its result.
    async #call(source, args) {
        const script = `const done = arguments[arguments.length - 1];
            const args = Array.prototype.slice.call(arguments, 0, -1);
            ${keepProblems}
            const report = (outcome) => done({ ...outcome, href: location.href, readyState: document.readyState, problems: window.velorimProblems.splice(0) });
            Promise.resolve().then(() => (${source}).apply(null, args))
                .then((value) => report({ value: value === undefined ? null : value }),
                      (error) => report({ error: String(error) + (error && error.stack ? '\\n' + error.stack : '') }));`;
        const outcome = await this.#command('POST', '/execute/async', { script, args });
        this.#url = outcome.href;
        this.problems.push(...outcome.problems);
        // WebKit's stack of an error holds no message: both are told, and the document that threw.
        if ('error' in outcome)
            throw new Error(`in the page ${outcome.href} (${outcome.readyState}): ${outcome.error}`);
        return outcome.value;
    }

    evaluate(fn, ...args) {
        if (typeof fn === 'string') return this.#call(`() => { ${fn}\n}`, []);
        return this.#call(String(fn), args);
    }

    $eval(selector, fn, ...args) {
        return this.#call(
            `(selector, ...args) => {
            const element = document.querySelector(selector);
            if (element === null)
                throw new Error('no element matches ' + selector);
            return (${fn})(element, ...args);
        }`,
            [selector, ...args],
        );
    }

    $$eval(selector, fn, ...args) {
        return this.#call(`(selector, ...args) => (${fn})([...document.querySelectorAll(selector)], ...args)`, [
            selector,
            ...args,
        ]);
    }

    async $(selector) {
        const found = await this.evaluate((chosen) => document.querySelector(chosen) !== null, selector);
        return found ? new WebKitElement(this, selector) : null;
    }

    // As puppeteer's, it goes on in the next document when the page leaves this
    // one, as it does when its script sends it on to the language asked for.
    async waitForFunction(fn, ...args) {
        const deadline = Date.now() + 30000;
        const holds = () =>
            this.evaluate(fn, ...args).catch((error) => {
                if (error.code === 'no such frame') return false;
                throw error;
            });
        while (!(await holds())) {
            if (Date.now() > deadline) throw new Error(`waited 30 s in vain for ${fn}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }

    async setViewport({ width, height }) {
        // The window is as large as the page's viewport and the browser's
        // toolbar; WebKitGTK takes the window's new size after the command
        // has returned.
        const [toolbarWidth, toolbarHeight] = await this.evaluate(() => [
            outerWidth - innerWidth,
            outerHeight - innerHeight,
        ]);
        await this.#command('POST', '/window/rect', { width: width + toolbarWidth, height: height + toolbarHeight });
        const deadline = Date.now() + 5000;
        for (;;) {
            const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
            if (innerWidth === width && innerHeight === height) return;
            if (Date.now() > deadline)
                throw new Error(`the viewport is ${innerWidth} x ${innerHeight}, not ${width} x ${height}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }

    // A new window lays out its toolbar a moment after it opens, on a busy
    // machine after the first commands; until then the page fills the
    // window, and the toolbar's size would be read as none.
    async untilToolbarShown() {
        const deadline = Date.now() + 10000;
        while (await this.evaluate(() => outerHeight === innerHeight)) {
            if (Date.now() > deadline) throw new Error('the browser window showed no toolbar within 10 s');
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }

    async goto(url) {
        await this.#drain();
        await this.#command('POST', '/url', { url });
        this.#url = await this.#command('GET', '/url');
        return null;
    }

    async reload() {
        await this.#drain();
        await this.#command('POST', '/refresh');
        return null;
    }

    async goBack() {
        await this.#drain();
        await this.#command('POST', '/back');
        return null;
    }

    // Resolves once another document than the one shown now has loaded.
    async waitForNavigation() {
        await this.evaluate(() => {
            window.velorimLeft = true;
        });
        await this.waitForFunction(() => window.velorimLeft !== true && document.readyState === 'complete');
        return null;
    }

    // The problems of the document shown, up to now.
    #drain() {
        return this.evaluate(() => null).catch(() => null);
    }

    // Classic WebDriver tells nothing of requests: the page is taken as settled once loaded.
    settled() {
        return this.waitForFunction(() => document.readyState === 'complete');
    }

    url() {
        return this.#url;
    }

    title() {
        return this.#command('GET', '/title');
    }

    isClosed() {
        return this.#closed;
    }

    async bringToFront() {
        await this.#command('GET', '/window');
    }

    async focus(selector) {
        await this.$eval(selector, (element) => element.focus());
    }

    async click(selector, { count = 1 } = {}) {
        const at = await this.$eval(selector, (element) => {
            element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            const r = element.getBoundingClientRect();
            return { x: Math.round(r.x + r.width / 2), y: Math.round(r.y + r.height / 2) };
        });
        const presses = Array.from({ length: count }, () => [
            { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 },
        ]).flat();
        await this.#pointer([{ type: 'pointerMove', ...at, origin: 'viewport' }, ...presses]);
    }

    async screenshot({ path }) {
        if (!keepsScreenshots) throw new Error(kNoScreenshots);
        writeFileSync(path, Buffer.from(await this.#command('GET', '/screenshot'), 'base64'));
    }

    async elementScreenshot(selector, path) {
        if (!keepsScreenshots) throw new Error(kNoScreenshots);
        const element = await this.#command('POST', '/element', { using: 'css selector', value: selector });
        writeFileSync(
            path,
            Buffer.from(await this.#command('GET', `/element/${element[elementKey]}/screenshot`), 'base64'),
        );
    }

    async close() {
        if (this.#closed) return;
        await this.#drain();
        this.#closed = true;
        await this.#command('DELETE', '/window');
        // The driver answers a command only in a window that is open.
        await this.#browser.session.command('POST', '/window', { handle: this.#browser.spare });
        this.#browser.current = this.#browser.spare;
    }

    #keys(steps) {
        return this.#actions([
            {
                type: 'key',
                id: 'keyboard',
                actions: steps.map(([type, key]) => ({
                    type,
                    value: webDriverKey(key),
                })),
            },
        ]);
    }

    #pointer(actions) {
        for (const action of actions) {
            if (action.type === 'pointerMove') this.#mouse = { x: action.x, y: action.y };
        }
        return this.#actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }]);
    }

    async #actions(sources) {
        await this.#command('POST', '/actions', { actions: sources });
    }
}

// The element that a selector finds, found anew at each call.
class WebKitElement {
    #page;
    #selector;

    constructor(page, selector) {
        this.#page = page;
        this.#selector = selector;
    }

    click(options) {
        return this.#page.click(this.#selector, options);
    }

    screenshot({ path }) {
        return this.#page.elementScreenshot(this.#selector, path);
    }

    boundingBox() {
        return this.#page.$eval(this.#selector, (element) => {
            const r = element.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height };
        });
    }
}
