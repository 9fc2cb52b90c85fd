// SPDX-License-Identifier: GPL-3.0-or-later

// A client of classic WebDriver over HTTP: one session, its commands sent one
// at a time in the order they are asked, as the driver takes them.
export class WebDriverSession {
    #base;
    #queue = Promise.resolve();

    static async start(driverUrl, capabilities) {
        const session = new WebDriverSession(driverUrl);
        const { sessionId } = await session.#send('POST', `${driverUrl}/session`, {
            capabilities: { alwaysMatch: capabilities },
        });
        session.#base = `${driverUrl}/session/${sessionId}`;
        return session;
    }

    constructor(driverUrl) {
        this.#base = driverUrl;
    }

    // One command of the session, such as ('POST', '/url', { url }); its value.
    command(method, path, body) {
        // WebKitWebDriver takes a POST only with a body, if an empty one.
        const sent = this.#queue.then(() =>
            this.#send(method, `${this.#base}${path}`, body ?? (method === 'POST' ? {} : undefined)),
        );
        this.#queue = sent.catch(() => {});
        return sent;
    }

    async #send(method, url, body) {
        const response = await fetch(url, {
            method,
            headers: body === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const { value } = await response.json();
        if (!response.ok) {
            throw Object.assign(
                new Error(
                    `WebDriver ${method} ${url.slice(this.#base.length) || url}: ${value.error}: ${value.message}`,
                ),
                { code: value.error },
            );
        }
        return value;
    }

    end() {
        return this.command('DELETE', '');
    }
}

// The key values of WebDriver for the keys as puppeteer names them.
export const webDriverKeys = {
    Backspace: '\uE003',
    Tab: '\uE004',
    Enter: '\uE006',
    NumpadEnter: '\uE007',
    Shift: '\uE008',
    Control: '\uE009',
    Alt: '\uE00A',
    Escape: '\uE00C',
    Space: ' ',
    PageUp: '\uE00E',
    PageDown: '\uE00F',
    End: '\uE010',
    Home: '\uE011',
    ArrowLeft: '\uE012',
    ArrowUp: '\uE013',
    ArrowRight: '\uE014',
    ArrowDown: '\uE015',
    Delete: '\uE017',
    Meta: '\uE03D',
};

// The key value of a key or a character: puppeteer's 'KeyV' is 'v', '\n' Enter.
export function webDriverKey(key) {
    if (key in webDriverKeys) return webDriverKeys[key];
    if (key === '\n' || key === '\r') return webDriverKeys.Enter;
    const letter = /^Key([A-Z])$/.exec(key) ?? /^Digit([0-9])$/.exec(key);
    return letter ? letter[1].toLowerCase() : key;
}

// WebDriver's name of an element in a script's arguments and results.
export const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
