// SPDX-License-Identifier: GPL-3.0-or-later

// The set maker, as a teacher uses it: a set drawn in the base chosen, of as
// many exercises as asked, each needing the borrows chosen, judged by
// testing/reference.py apart from the program; its link copied, or shown
// where the browser refuses, and opening the set; a number of exercises that
// the field does not take answered in the page's language; the control by
// keyboard and on a phone; every language.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { engine, lacks, windowState } from './harness.mjs';
import { clickItem, pageFacts, selectedInside, useDrill } from './common.mjs';
import { borrowKinds, catalogText, reference, setOf } from './reference.mjs';
import {
    dropNotFound,
    makeSet,
    openSetMaker,
    serverWithoutTeacherModule,
    shownNumbers,
    typeCount,
} from './teacher-set.mjs';

const drill = useDrill();
// Each page names its language, which the page keeps from one test to the next.
const facts = pageFacts();
const fill = (pattern, ...values) => values.reduce((text, value, at) => text.replaceAll(`%${at + 1}`, value), pattern);
const countHint = (language = 'sk') =>
    fill(catalogText('set maker, how many is wrong', language), facts.fewestInSet, facts.mostInSet);
// A word of whether the link was copied: the browser may refuse the page its clipboard.
const copiedOrNot = (language) => [catalogText('set link copied', language), catalogText('link not copied', language)];

const counts = [facts.mostInSet, facts.fewestInSet, 7, 12];
// The drill's module draws the set, the same in every engine: Chromium makes
// a set of each choice in each base, the other engines one choice a base,
// through the same fields.
const drawnHere = (at, kind) => engine === 'chromium' || kind === at + 1;
for (const [at, base] of [2, 5, 10].entries()) {
    for (const [kind, borrows] of borrowKinds.entries()) {
        const count = counts[(base + kind) % counts.length];
        const skip = !drawnHere(at, kind) && `Chromium draws this set; ${engine} draws one choice in each base`;
        test(
            `a set of ${count} in base ${base}, each exercise borrowing ${borrows}, and its link opens it`,
            { skip },
            async (t) => {
                const page = await drill.open(t, { search: '?lang=sk' });
                const made = await makeSet(page, { base, count, kind });
                assert.ok(copiedOrNot('sk').includes(made.word), made.word);
                const address = new URL(made.link);
                assert.equal(address.searchParams.get('lang'), 'sk');
                assert.equal(made.worksheet, `${made.link}&sheet=1`);
                const set = setOf(address.search);
                assert.equal(set.note, null, 'the reference reads every entry as an exercise of the base');
                assert.equal(set.base, base);
                assert.equal(set.exercises.length, count);
                for (const [minuend, subtrahend] of set.exercises) {
                    assert.equal(
                        reference(base, minuend, subtrahend).needs[borrows],
                        true,
                        `${minuend} - ${subtrahend} in base ${base} borrows ${borrows}`,
                    );
                }
                const opened = await drill.open(t, { search: address.search });
                assert.deepEqual(shownNumbers(await windowState(opened)), set.exercises[0]);
                assert.equal(await opened.$eval('#LinkNote', (note) => note.hidden), true);
            },
        );
    }
}

for (const language of facts.languages.map(({ code }) => code)) {
    test(`in ${language} the set's link and its word are in the page's language, the link opens that language's page`, async (t) => {
        const page = await drill.open(t, { search: `?lang=${language}` });
        const made = await makeSet(page, { base: 7, count: 3, kind: 1 });
        assert.ok(copiedOrNot(language).includes(made.word), made.word);
        const address = new URL(made.link);
        assert.equal(address.searchParams.get('lang'), language);
        assert.equal(setOf(address.search, language).exercises.length, 3);
        const opened = await drill.open(t, { search: address.search });
        assert.equal(await opened.$eval('html', (html) => html.lang), language);
        assert.deepEqual(shownNumbers(await windowState(opened)), setOf(address.search).exercises[0]);
    });
}

for (const typed of ['0', String(facts.mostInSet + 1), '-3', '2.5', '', 'abc', '1e3']) {
    test(`${JSON.stringify(typed)} as the number of exercises makes no set and says which numbers the field takes`, async (t) => {
        const page = await drill.open(t, { search: '?lang=sk' });
        await openSetMaker(page);
        await typeCount(page, typed);
        await page.click('#MakeSet');
        const shown = () =>
            page.evaluate(() => ({
                hint: document.getElementById('SetCountHint').hidden
                    ? null
                    : document.getElementById('SetCountHint').textContent,
                invalid: document.getElementById('SetCount').getAttribute('aria-invalid'),
                made: !document.getElementById('SetMade').hidden,
            }));
        assert.deepEqual(await shown(), { hint: countHint(), invalid: 'true', made: false });
        assert.equal((await windowState(page)).announcement, countHint());
        // A number that the field takes makes the set, and the answer goes.
        await typeCount(page, '4');
        assert.deepEqual(await shown(), { hint: null, invalid: null, made: false });
        await page.click('#MakeSet');
        await page.waitForFunction(() => !document.getElementById('SetMade').hidden);
        assert.equal(
            setOf(new URL(await page.$eval('#SetMade input', (field) => field.value)).search).exercises.length,
            4,
        );
    });
}

test("where the browser does not let the page copy, the set's link is shown selected for copying by hand", async (t) => {
    const page = await drill.open(t, { search: '?lang=sk' });
    await page.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
    });
    const made = await makeSet(page, { base: 3, count: 2, kind: 0 });
    assert.equal(made.word, catalogText('link not copied'));
    assert.equal(await selectedInside(page, '#SetMade'), true);
    assert.equal(setOf(new URL(made.link).search).exercises.length, 2);
});

for (const language of ['sk', 'hu']) {
    test(`in ${language}, where the teacher's module cannot be fetched, making a set says so, and once it can, makes it`, async (t) => {
        const server = await serverWithoutTeacherModule();
        const opened = await drill.openWatched(t, { url: server.url, search: `?lang=${language}` });
        const { page } = opened;
        try {
            await openSetMaker(page);
            await page.click('#MakeSet');
            await page.waitForFunction(() => !document.getElementById('SetNotMade').hidden);
            const missing = catalogText("set maker, teacher's part missing", language);
            assert.equal(await page.$eval('#SetNotMade', (note) => note.textContent), missing);
            assert.equal(await page.$eval('#SetMade', (made) => made.hidden), true);
            assert.equal((await windowState(page)).announcement, missing);
            dropNotFound(opened.problems);
            // The page asks again at the next press, and the note goes.
            server.restore();
            await page.click('#MakeSet');
            await page.waitForFunction(() => !document.getElementById('SetMade').hidden);
            assert.equal(await page.$eval('#SetNotMade', (note) => note.hidden), true);
            const link = await page.$eval('#SetMade input', (field) => field.value);
            assert.equal(setOf(new URL(link).search, language).exercises.length, facts.setAtFirst);
            await opened.settled();
            await page.close();
        } finally {
            await server.stop();
        }
    });
}

test("a learner's page fetches no teacher's module; the set maker's first opening does", async (t) => {
    const page = await drill.open(t, { search: '?lang=sk' });
    // Every fetch of the page, its service worker's answers among them.
    const fetched = () =>
        page.evaluate(
            (module) =>
                performance.getEntriesByType('resource').filter(({ name }) => new URL(name).pathname.endsWith(module))
                    .length,
            `/${facts.teacherModule}`,
        );
    await clickItem(page, 3);
    await page.click('#ShowPicture');
    assert.equal(await fetched(), 0);
    await openSetMaker(page);
    await page.click('#MakeSet');
    await page.waitForFunction(() => !document.getElementById('SetMade').hidden);
    assert.equal(await fetched(), 1);
});

test('opened, the set maker offers the base the learner works in', async (t) => {
    const page = await drill.open(t, { search: '?lang=sk' });
    await clickItem(page, 6);
    await openSetMaker(page);
    assert.equal(await page.$eval('#SetBase', (select) => select.value), '8');
});

// The control's stops, as the tests name them.
const focused = (page) =>
    page.evaluate(() => {
        const element = document.activeElement;
        if (element.name === 'borrows') return `borrows ${element.value}`;
        return element.closest('#SetMade label') ? 'set link' : element.id || element.tagName;
    });

test("the set maker by keyboard: opened with Return, each field a stop in turn before the teacher's link", async (t) => {
    const page = await drill.open(t, { search: '?lang=sk' });
    const steps = async (key, stops) => {
        for (const stop of stops) {
            await page.keyboard.press(key);
            assert.equal(await focused(page), stop);
        }
    };
    await page.keyboard.down('Shift');
    await steps('Tab', ['CopyLink', 'SetMakerSwitch']);
    await page.keyboard.up('Shift');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#SetMaker', (details) => details.open), true);
    await steps('Tab', ['SetBase', 'SetCount', 'borrows 0']);
    await steps('ArrowDown', ['borrows 1', 'borrows 2']);
    await steps('Tab', ['MakeSet']);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('SetMade').hidden);
    const link = await page.$eval('#SetMade input', (field) => field.value);
    const set = setOf(new URL(link).search);
    assert.equal(set.exercises.length, facts.setAtFirst);
    for (const [minuend, subtrahend] of set.exercises)
        assert.equal(reference(set.base, minuend, subtrahend).needs[borrowKinds[2]], true);
    // Copied, the focus stays on the button; refused, it is on the link, selected.
    const stops =
        (await focused(page)) === 'MakeSet'
            ? ['set link', 'WorksheetLink', 'CopyLink', 'item 3']
            : ['WorksheetLink', 'CopyLink', 'item 3'];
    for (const stop of stops) {
        await page.keyboard.press('Tab');
        assert.equal(stop.startsWith('item') ? (await windowState(page)).focus : await focused(page), stop);
    }
});

test(
    'on a 320-pixel phone the open set maker fits the width, each control large enough for a finger',
    { skip: lacks('touch') },
    async (t) => {
        const page = await drill.open(t, { width: 320, height: 568, touch: true, search: '?lang=sk' });
        await openSetMaker(page);
        await page.click('#MakeSet');
        await page.waitForFunction(() => !document.getElementById('SetMade').hidden);
        const measured = await page.evaluate(() => {
            const targets = [
                ...document.querySelectorAll(
                    '#SetMakerSwitch, #SetBase, #SetCount, #SetBorrows label, #MakeSet, #SetMade input, #WorksheetLink',
                ),
            ];
            const parts = [...document.querySelectorAll('#SetMaker *')].filter(
                (element) => element.getClientRects().length > 0,
            );
            const rect = (element) => element.getBoundingClientRect();
            return {
                scrollsSideways: document.documentElement.scrollWidth > innerWidth,
                outside: parts
                    .filter((element) => rect(element).left < -0.5 || rect(element).right > innerWidth + 0.5)
                    .map((element) => element.id || element.tagName),
                small: targets
                    .filter((element) => rect(element).width < 44 || rect(element).height < 44)
                    .map(
                        (element) =>
                            `${element.id || element.tagName}: ${rect(element).width} x ${rect(element).height}`,
                    ),
                smallText: parts
                    .filter((element) => parseFloat(getComputedStyle(element).fontSize) < 12)
                    .map((element) => element.id),
            };
        });
        assert.deepEqual(measured, { scrollsSideways: false, outside: [], small: [], smallText: [] });
    },
);
