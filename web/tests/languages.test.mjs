// SPDX-License-Identifier: GPL-3.0-or-later

// The page in Slovak or English: Slovak unless a language is chosen, whatever
// the browser's own; ?lang= or the language links choose, and the choice is
// kept for the next visit, offline too; an English page shows and says no
// Slovak word; every guidance line and label fits in both languages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchBrowser, openDrill, windowState } from './harness.mjs';
import { paste, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();
const facts = JSON.parse(readFileSync(process.env.VELORIM_LAYOUT, 'utf8'));

// Letters and words of Slovak that no English text has.
const slovak = /[áäčďéíĺľňóôŕšťúýž]|\b(Odčítaj|napíš|sústav\w*|rádu|Výsledkom|Nový|príklad|mínus|Pokyny|Autori|Jazyk)\b/i;

// Everything the page shows or says, but for the link that names Slovak in Slovak.
const everyText = (page) => page.evaluate(() => {
    const texts = [document.title, document.querySelector('meta[name="description"]').content,
                   document.getElementById('Memo1').value];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
        const element = node.nodeType === Node.TEXT_NODE ? node.parentElement : node;
        if (element.closest('[lang="sk"]') && element.closest('#Languages'))
            continue;
        if (node.nodeType === Node.TEXT_NODE)
            texts.push(node.textContent);
        else
            texts.push(node.getAttribute('aria-label') ?? '', node.getAttribute('alt') ?? '', node.value ?? '');
    }
    return texts.filter((text) => text.trim() !== '');
});

const assertNoSlovak = async (page, when) => {
    const found = (await everyText(page)).filter((text) => slovak.test(text));
    assert.deepEqual(found, [], `Slovak ${when}`);
};

const languageOf = (page) => page.evaluate(() => document.documentElement.lang);

test('Slovak in a browser whose own language is English', async (t) => {
    const chromium = await launchBrowser(['--lang=en-US', '--accept-lang=en-US,en']);
    t.after(() => chromium.close());
    const { page, problems } = await openDrill(chromium.browser, drill.server.url);
    assert.match(await page.evaluate(() => navigator.language), /^en/);
    assert.equal(await languageOf(page), 'sk');
    assert.equal(await page.title(), facts.title);
    assert.equal(await page.$eval('#RadioGroup1 legend', (legend) => legend.textContent), 'Číselná sústava');
    assert.deepEqual(problems, []);
});

test('?lang=en: a whole exercise in English, with wrong, rejected and right digits', async (t) => {
    const page = await drill.open(t, { search: '?lang=en' });
    assert.equal(await languageOf(page), 'en');
    assert.equal(await page.$eval('#RadioGroup1 legend', (legend) => legend.textContent), 'Numeral system');
    await assertNoSlovak(page, 'on opening');
    let state = await windowState(page);
    const exercise = exerciseOf(state, 'en');
    assert.equal(state.announcement, exercise.heard.newExercise);
    for (let order = 0; order < 4; ++order) {
        await page.click(`#Edit${12 - order}`);
        await page.keyboard.type(wrongDigit(exercise, order));
        assert.equal((await windowState(page)).announcement, exercise.heard.wrong[order]);
        await page.keyboard.type('x');
        assert.equal((await windowState(page)).announcement, exercise.heard.rejected);
        await paste(page, '12');
        await assertNoSlovak(page, `after the wrong and rejected input of order ${order}`);
        await page.keyboard.type(String(exercise.digits[order]));
        state = await windowState(page);
        if (order < 3)
            assert.equal(state.announcement, exercise.heard.right[order]);
        await assertNoSlovak(page, `after the right digit of order ${order}`);
    }
    assert.equal(state.announcement, exerciseOf(state, 'en').heard.newExercise);
});

test('the choice is kept for the next visit, offline too, and ?lang=sk brings Slovak back', async (t) => {
    const english = await drill.open(t, { search: '?lang=en' });
    await english.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const again = await drill.open(t);
    assert.equal(await languageOf(again), 'en');
    await again.setOfflineMode(true);
    await again.reload({ waitUntil: 'load' });
    await again.waitForFunction(() => document.getElementById('Edit4').value !== '');
    assert.equal(await languageOf(again), 'en');
    await assertNoSlovak(again, 'offline');
    await again.setOfflineMode(false);

    // A language the page does not have changes nothing.
    assert.equal(await languageOf(await drill.open(t, { search: '?lang=xx' })), 'en');
    const slovakAgain = await drill.open(t, { search: '?lang=sk' });
    assert.equal(await languageOf(slovakAgain), 'sk');
    assert.equal((await windowState(slovakAgain)).lines[1], 'Odčítaj číslice rádu jednotiek');
    assert.equal(await languageOf(await drill.open(t)), 'sk');
    assert.equal(await languageOf(await drill.open(t, { search: '?lang=' })), 'sk');
});

// Leaving a page cuts short what the browser still fetches for it, such as the
// manifest's icons, which it then reports; such a page is checked for errors
// up to the moment it is left.
async function openToLeave(t, options) {
    const opened = await openDrill(drill.chromium.browser, drill.server.url, options);
    t.after(() => opened.page.close());
    return opened;
}

test('the language links: each language named in itself, by keyboard, by touch and for screen readers', async (t) => {
    const { page, problems } = await openToLeave(t);
    const links = await page.$$eval('#Languages a', (anchors) => anchors.map((a) => ({
        text: a.textContent, lang: a.lang, current: a.getAttribute('aria-current'),
    })));
    assert.deepEqual(links, [{ text: 'Slovenčina', lang: 'sk', current: 'true' },
                             { text: 'English', lang: 'en', current: null }]);
    const nav = await page.accessibility.snapshot({ root: await page.$('#Languages'), interestingOnly: false });
    assert.equal(nav.name, 'Jazyk');
    // Tab reaches the links after the guidance panel (the order is tested with the others).
    await page.focus('#Memo1');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal((await windowState(page)).focus, 'language en');
    assert.deepEqual(problems, []);
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await page.waitForFunction(() => document.getElementById('Edit4').value !== '');
    assert.equal(await languageOf(page), 'en');

    const touch = await openToLeave(t, { width: 390, height: 844, touch: true });
    const link = await touch.page.$('#Languages a[lang="sk"]');
    assert.deepEqual(touch.problems, []);
    await Promise.all([touch.page.waitForNavigation(), link.tap()]);
    await touch.page.waitForFunction(() => document.getElementById('Edit4').value !== '');
    assert.equal(await languageOf(touch.page), 'sk');
});

for (const language of Object.keys(facts.panelLines)) {
    test(`every guidance line and every label fits its place in ${language}`, async (t) => {
        const page = await drill.open(t, { width: 1280, height: 800, search: `?lang=${language}` });
        const tooWide = await page.evaluate((lines) => {
            const memo = document.getElementById('Memo1');
            const style = getComputedStyle(memo);
            const context = document.createElement('canvas').getContext('2d');
            context.font = `${style.fontSize} ${style.fontFamily}`;
            const room = memo.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
            return lines.filter((line) => context.measureText(line).width > room);
        }, facts.panelLines[language]);
        assert.deepEqual(tooWide, []);
        const overflowing = await page.$$eval('#RadioGroup1 label, #RadioGroup1 legend, #Label3, #Image1, #Languages a',
                                              (elements) => elements.filter((e) => e.scrollWidth > e.clientWidth)
                                                  .map((e) => e.textContent));
        assert.deepEqual(overflowing, []);
        // The window's arrangement, whole, with nothing pushed out of it.
        const seen = await page.evaluate(() => [document.documentElement.scrollWidth <= innerWidth,
                                                document.documentElement.scrollHeight <= innerHeight,
                                                getComputedStyle(document.getElementById('Form1')).display]);
        assert.deepEqual(seen, [true, true, 'block']);
    });
}
