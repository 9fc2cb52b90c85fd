// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's link opens the page in the base it names, with the other
// parameters of the page; a base it cannot have leaves the page as it starts.
// A link that names both numbers sets the first exercise; one that cannot be
// that exercise opens the page as usual, with a note that says why. The page
// copies such a link to the exercise on the screen, or shows it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { waitForExercise, windowState } from './harness.mjs';
import { answerBox, firstBoxOfRow, selectedInside, useDrill } from './common.mjs';
import { catalogText, exerciseOf, linkNote, shownNumber } from './reference.mjs';

const drill = useDrill();

const links = [
    { search: '?base=2', base: 2 },
    { search: '?base=10', base: 10 },
    // Not a base of the selector: the page starts as without it.
    { search: '?base=1', base: 5 },
    { search: '?base=11', base: 5 },
    { search: '?base=05', base: 5 },
    { search: '?base=7.0', base: 5 },
    { search: '?base=sedem', base: 5 },
    { search: '?base=', base: 5 },
    { search: '?base=%3Cscript%3E', base: 5 },
    // Last, as the language asked for is kept for the next visits.
    { search: '?base=7&lang=en', base: 7, language: 'en' },
    { search: '?lang=en&base=3', base: 3, language: 'en' },
];

for (const { search, base, language = 'sk' } of links) {
    test(`${search} starts an exercise in base ${base}, in ${language}`, async (t) => {
        const page = await drill.open(t, { search });
        const state = await windowState(page);
        assert.equal(state.itemIndex, base - 2);
        assert.equal(state.focus, `item ${base - 2}`);
        const exercise = exerciseOf(state, language);
        assert.equal(exercise.base, base);
        assert.deepEqual(state.lines.slice(1, 3), exercise.instructionLines[0]);
        assert.equal(await page.$eval('html', (html) => html.lang), language);
    });
}

test("another base chosen on the page is the learner's; a change of language keeps the link's base", async (t) => {
    const page = await drill.open(t, { search: '?base=3' });
    await page.click('#RadioGroup1 label:nth-of-type(9)');
    assert.equal(exerciseOf(await windowState(page)).base, 10);
    await page.click('#LanguageSwitch');
    await Promise.all([page.waitForNavigation(), page.click('#Languages a[lang="en"]')]);
    await waitForExercise(page);
    const state = await windowState(page);
    assert.equal(new URL(page.url()).search, '?base=3&lang=en');
    assert.equal(exerciseOf(state, 'en').base, 3);
});

const noteOf = (page) => page.$eval('#LinkNote', (note) => (note.hidden ? null : note.textContent));

const exerciseLinks = [
    { search: '?base=5&minuend=2013&subtrahend=1042&lang=sk', base: 5, numbers: ['2 0 1 3', '1 0 4 2'] },
    { search: '?base=10&minuend=0507&subtrahend=9&lang=sk', base: 10, numbers: ['5 0 7', '9'] },
    { search: '?subtrahend=1101&minuend=1101&base=2&lang=sk', base: 2, numbers: ['1 1 0 1', '1 1 0 1'] },
    { search: '?base=9&minuend=8&subtrahend=0&lang=de', base: 9, numbers: ['8', '0'], language: 'de' },
];

for (const { search, base, numbers, language = 'sk' } of exerciseLinks) {
    test(`${search} sets the first exercise, and the next one is drawn`, async (t) => {
        const page = await drill.open(t, { search });
        let state = await windowState(page);
        assert.equal(state.itemIndex, base - 2);
        assert.deepEqual(
            [0, 1].map((row) => shownNumber(state, firstBoxOfRow(row))),
            numbers,
        );
        assert.equal(await noteOf(page), null);
        const exercise = exerciseOf(state, language);
        assert.equal(await page.$eval('#Announcements span', (span) => span.textContent), exercise.heard.newExercise);

        for (let order = 0; order < 4; ++order) {
            await page.click(`#Edit${answerBox(order)}`);
            await page.keyboard.type(String(exercise.digits[order]));
        }
        state = await windowState(page);
        assert.equal(state.itemIndex, base - 2);
        assert.equal(exerciseOf(state, language).base, base);
        assert.deepEqual(
            [9, 10, 11, 12].map((box) => state.boxes[box].text),
            ['', '', '', ''],
        );
    });
}

// Each fault in Slovak, and a note in every language with its numbers. Each
// link names its language, which the page keeps from the tests above.
const refusedLinks = [
    '?base=12&minuend=1&subtrahend=1&lang=sk',
    '?minuend=12&subtrahend=3&lang=sk',
    '?base=10&minuend=12&lang=sk',
    '?base=10&minuend=%2D12&subtrahend=3&lang=sk',
    '?base=10&minuend=1%202&subtrahend=3&lang=sk',
    '?base=10&minuend=%EF%BC%91&subtrahend=3&lang=sk',
    '?base=10&minuend=%3Cb%3E1%3C%2Fb%3E&subtrahend=3&lang=sk',
    '?base=5&minuend=1250&subtrahend=13&lang=sk',
    '?base=10&minuend=12345&subtrahend=1&lang=sk',
    '?base=2&minuend=111&subtrahend=1000&lang=sk',
    ...['en', 'cs', 'hu', 'uk', 'de', 'pl'].map((language) => `?base=5&minuend=75&subtrahend=1&lang=${language}`),
];

for (const search of refusedLinks) {
    const language = new URLSearchParams(search).get('lang') ?? 'sk';
    test(`${search} opens a drawn exercise with a note that says why`, async (t) => {
        const page = await drill.open(t, { search });
        const state = await windowState(page);
        const asked = new URLSearchParams(search).get('base');
        assert.equal(state.itemIndex, ['2', '3', '4', '5', '6', '7', '8', '9', '10'].includes(asked) ? asked - 2 : 3);
        assert.equal(exerciseOf(state, language).base, state.itemIndex + 2);
        const note = linkNote(search, language);
        assert.ok(note, 'the reference refuses the link too');
        assert.equal(await noteOf(page), note);
        assert.equal(await page.$eval('#LinkNote', (element) => element.getBoundingClientRect().height > 0), true);
    });
}

// What the page shows under its button after a click: the word and the link, or null while hidden.
const shownLink = (page) =>
    page.$eval('#LinkShown', (shown) =>
        shown.hidden
            ? null
            : { word: shown.querySelector('span').textContent, link: shown.querySelector('input').value },
    );

for (const language of ['sk', 'uk']) {
    test(`the copied link in ${language} opens the exercise on the screen, in its base and language`, async (t) => {
        const page = await drill.open(t, { search: `?base=7&lang=${language}` });
        await page.click('#RadioGroup1 label:nth-of-type(4)');
        const state = await windowState(page);
        await page.click('#CopyLink');
        await page.waitForFunction(() => !document.getElementById('LinkShown').hidden);
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        const word = catalogText('link copied', language);
        assert.deepEqual(await shownLink(page), { word, link: copied });
        assert.equal((await windowState(page)).announcement, word);
        const numbers = [0, 1].map((row) => shownNumber(state, firstBoxOfRow(row)).replaceAll(' ', ''));
        const address = new URL(copied);
        assert.equal(address.search, `?base=5&minuend=${numbers[0]}&subtrahend=${numbers[1]}&lang=${language}`);

        // The next step may bring another exercise: the link goes with it.
        await page.click(`#Edit${answerBox(0)}`);
        await page.keyboard.type('x');
        assert.equal(await shownLink(page), null);

        const opened = await drill.open(t, { search: address.search });
        const reopened = await windowState(opened);
        assert.equal(reopened.itemIndex, 3);
        assert.deepEqual(
            [0, 1].map((row) => shownNumber(reopened, firstBoxOfRow(row))),
            [0, 1].map((row) => shownNumber(state, firstBoxOfRow(row))),
        );
        assert.equal(await opened.$eval('html', (html) => html.lang), language);
    });
}

test('where the browser does not let the page copy, the link is shown selected for copying by hand', async (t) => {
    const page = await drill.open(t, { search: '?base=5&minuend=2013&subtrahend=1042&lang=sk' });
    await page.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
    });
    await page.click('#CopyLink');
    await page.waitForFunction(() => !document.getElementById('LinkShown').hidden);
    const shown = await shownLink(page);
    assert.equal(shown.word, catalogText('link not copied'));
    assert.equal(new URL(shown.link).search, '?base=5&minuend=2013&subtrahend=1042&lang=sk');
    assert.equal(await selectedInside(page, '#LinkShown'), true);
    // The shown link is the round's last stop.
    await page.keyboard.press('Tab');
    assert.equal((await windowState(page)).focus, 'item 3');
});
