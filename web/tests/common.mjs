// SPDX-License-Identifier: GPL-3.0-or-later

// Set-up shared by the test files: one server and one browser per file.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { engine, launchEngine, openDrill, startServer } from './harness.mjs';

export function useDrill() {
    const context = {};
    before(async () => {
        context.server = await startServer();
        context.engine = await launchEngine();
        if (engine === 'chromium') {
            await context.engine.browser
                .defaultBrowserContext()
                .overridePermissions(context.server.url, [
                    'clipboard-read',
                    'clipboard-write',
                    'clipboard-sanitized-write',
                ]);
        }
    });
    after(async () => {
        await context.engine?.close();
        await context.server?.stop();
    });
    // A fresh page, by default from the file's server; after the test, no
    // console error and no script error.
    context.openWatched = async (t, options = {}) => {
        const opened = await openDrill(context.engine.browser, options.url ?? context.server.url, options);
        t.after(async () => {
            const problems = opened.problems.slice();
            if (!opened.page.isClosed()) await opened.page.close();
            assert.deepEqual(problems, [], 'the page reported errors');
        });
        return opened;
    };
    context.open = async (t, options) => (await context.openWatched(t, options)).page;
    return context;
}

export async function paste(page, text) {
    await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyV');
    await page.keyboard.up('Control');
}

export async function clickItem(page, index, clickCount = 1) {
    const label = await page.$(`#RadioGroup1Item${index}`);
    await label.click({ count: clickCount });
}

// Counts the texts that the live region takes from now on.
export async function countAnnouncements(page) {
    await page.evaluate(() => {
        window.announcementCount = 0;
        new MutationObserver((records) => {
            window.announcementCount += records.length;
        }).observe(document.getElementById('Announcements'), { childList: true, characterData: true, subtree: true });
    });
    return async () => {
        await new Promise((resolve) => setTimeout(resolve, 50));
        return page.evaluate(() => window.announcementCount);
    };
}

// A finger's tap on an element, as a person gives it on a phone: the element
// panned into the screen first, then touched at its middle. Puppeteer's own tap
// measures against the layout viewport, which on a page wider than the phone's
// screen reaches past what the screen shows, and then finds no point to touch.
export async function tap(page, selector) {
    const at = await page.$eval(selector, (element) => {
        element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const r = element.getBoundingClientRect();
        return { x: r.x + r.width / 2 - visualViewport.offsetLeft, y: r.y + r.height / 2 - visualViewport.offsetTop };
    });
    await page.touchscreen.tap(at.x, at.y);
}

// What the pages must show, from the shared facts: every page's texts on their
// elements, the texts that must fit, the starting state and the window's places.
export function pageFacts() {
    const file = process.env.VELORIM_PAGE_FACTS;
    assert.ok(file, 'VELORIM_PAGE_FACTS names the facts that the web build writes (build-web/page-facts.json)');
    return JSON.parse(readFileSync(file, 'utf8'));
}

// How the page numbers its boxes and base items, from the shared facts.
let numbering;
function sharedNumbering() {
    numbering ??= pageFacts();
    return numbering;
}
// The number of the answer box of `order`, as in `Edit${answerBox(order)}`.
export const answerBox = (order) => sharedNumbering().answerBoxes[order];
// The first box of a row: 0 the minuend, 1 the subtrahend, 2 the answer.
export const firstBoxOfRow = (row) => sharedNumbering().rowFirstBoxes[row];
export const baseOfItem = (item) => sharedNumbering().lowestBase + item;
// The program's own language, whose page is the site's index.
export const ownLanguage = () => sharedNumbering().languages[0].code;

// Everything the page shows or says but the language switch, which names every
// language in itself.
const everyText = (page) =>
    page.evaluate(() => {
        const texts = [
            document.title,
            document.querySelector('meta[name="description"]').content,
            ...document.getElementById('Memo1').value.split('\n'),
        ];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            const element = node.nodeType === Node.TEXT_NODE ? node.parentElement : node;
            if (element.closest('#Languages ul')) continue;
            if (node.nodeType === Node.TEXT_NODE) texts.push(node.textContent.trim());
            else texts.push(node.getAttribute('aria-label') ?? '', node.value ?? '');
        }
        return texts.filter((text) => text !== '');
    });

// The texts of the other languages that this one words differently.
function othersTexts(language) {
    const own = new Set(language.texts.map(([, , text]) => text));
    return new Set(
        sharedNumbering()
            .languages.filter((other) => other !== language)
            .flatMap((other) => other.texts.map(([, , text]) => text))
            .filter((text) => !own.has(text)),
    );
}

// Fails when the page shows or says a text of another language than `language`, one of the facts' languages.
export async function assertOnlyItsOwnTexts(page, language, when) {
    const foreign = othersTexts(language);
    assert.deepEqual(
        (await everyText(page)).filter((text) => foreign.has(text)),
        [],
        `another language's text ${when}`,
    );
}

// Whether the focused field is inside `selector` with its whole text selected, as for copying by hand.
export const selectedInside = (page, selector) =>
    page.evaluate((within) => {
        const field = document.activeElement;
        return (
            field.closest(within) !== null && field.selectionStart === 0 && field.selectionEnd === field.value.length
        );
    }, selector);
