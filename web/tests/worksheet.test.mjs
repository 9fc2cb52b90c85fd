// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's worksheet, opened from the set maker's link, in every language:
// on the screen in place of the drill, and printed by the browser to PDF (in
// Chromium and Firefox; WebKit's driver cannot print) on A4 and on Letter,
// read back with pdftotext: every exercise whole on its page with room for
// its answer boxes, the set's link, the answers on pages of their own with
// every result and worked step right, as testing/reference.py works them out
// apart from the program, and no control of the page. With
// VELORIM_WORKSHEET_PDFS=DIR set it keeps each PDF printed there.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { lacks, windowState } from './harness.mjs';
import { pageFacts, useDrill } from './common.mjs';
import { catalogText, reference, setOf } from './reference.mjs';
import { pageText, pdfPages, points } from './pdf.mjs';
import { dropNotFound, makeSet, serverWithoutTeacherModule, shownNumbers } from './teacher-set.mjs';

const drill = useDrill();
const facts = pageFacts();
const languages = facts.languages.map(({ code }) => code);
const fill = (pattern, ...values) => values.reduce((text, value, at) => text.replaceAll(`%${at + 1}`, value), pattern);
const words = (text) =>
    text
        .split(/\s+/)
        .filter((word) => word !== '')
        .join(' ');

// A number's four boxes as the drill shows them, a leading zero's empty.
const boxes = (shown) => [...Array(4 - shown.split(' ').length).fill(''), ...shown.split(' ')];

// What the worksheet of `search`'s set must show in `language`, from the reference.
function expectedSheet(search, language) {
    const set = setOf(search, language);
    const link = new URLSearchParams(search);
    link.delete('sheet');
    return {
        title: catalogText(`sheet title, base ${set.base}`, language),
        link: decodeURIComponent(`?${link}`),
        exercises: set.exercises.map(([minuend, subtrahend], at) => {
            const worked = reference(set.base, minuend, subtrahend, language);
            const number = fill(catalogText('sheet, exercise number', language), at + 1);
            return {
                number,
                heard: fill(catalogText('sheet, exercise heard', language), at + 1, minuend, subtrahend),
                minuend: boxes(minuend),
                subtrahend: boxes(subtrahend),
                answer: [`${number} ${worked.sheet.result}`, ...worked.sheet.steps],
            };
        }),
    };
}

// Makes a set with the set maker and opens its worksheet by its link; the worksheet's address.
async function openWorksheet(t, language, set) {
    const page = await drill.open(t, { search: `?lang=${language}` });
    const { worksheet } = await makeSet(page, set);
    await Promise.all([page.waitForNavigation(), page.click('#WorksheetLink')]);
    await sheetShown(page);
    return { page, search: new URL(worksheet).search };
}

// Waits for the worksheet; where it does not show, the failure says what the page shows instead.
async function sheetShown(page) {
    try {
        await page.waitForFunction(() => !document.getElementById('Sheet').hidden);
    } catch (error) {
        const shown = await page.evaluate(() => ({
            address: location.href,
            drillShown: !document.getElementById('Form1').hidden,
            note: document.getElementById('LinkNote').hidden ? null : document.getElementById('LinkNote').textContent,
            sheetWritten: document.documentElement.classList.contains('sheet'),
            title: document.querySelector('#Sheet h1').textContent,
        }));
        throw new Error(`${error.message}; the page shows ${JSON.stringify(shown)}`);
    }
}

// The worksheet as the screen shows it.
const shownSheet = (page) =>
    page.evaluate(() => {
        const sheet = document.getElementById('Sheet');
        const texts = (parent, selector) =>
            [...parent.querySelectorAll(selector)].map((element) => element.textContent);
        return {
            drillShown: document.getElementById('Form1').getClientRects().length > 0,
            title: sheet.querySelector('h1').textContent,
            documentTitle: document.title,
            print: document.getElementById('Print').textContent,
            exercises: [...sheet.querySelectorAll('.exercise')].map((exercise) => ({
                number: exercise.querySelector('.number').textContent,
                heard: exercise.getAttribute('aria-label'),
                minuend: texts(exercise, '.minuend'),
                subtrahend: texts(exercise, '.subtrahend'),
                answerBoxes: texts(exercise, '.digit-box'),
            })),
            linkLine: document.getElementById('SheetLinkLine').textContent,
            link: new URL(sheet.querySelector('.link a').href).search,
            linkShown: sheet.querySelector('.link a').textContent,
            answersHeading: document.getElementById('SheetAnswers').textContent,
            answers: [...sheet.querySelectorAll('.entry')].map((entry) => texts(entry, 'p')),
        };
    });

const sets = languages.map((language, at) => ({ base: [2, 5, 10][at % 3], count: [12, 20, 5][at % 3], kind: at % 4 }));

for (const [at, language] of languages.entries()) {
    test(`the worksheet in ${language} on the screen: the set's exercises to work on paper, its link and its answers`, async (t) => {
        const { page, search } = await openWorksheet(t, language, sets[at]);
        const expected = expectedSheet(search, language);
        const shown = await shownSheet(page);
        assert.equal(shown.drillShown, false);
        assert.equal(shown.title, expected.title);
        assert.equal(shown.documentTitle, expected.title);
        assert.equal(shown.print, catalogText('sheet, print', language));
        assert.equal(shown.exercises.length, sets[at].count);
        assert.deepEqual(
            shown.exercises,
            expected.exercises.map(({ number, heard, minuend, subtrahend }) => ({
                number,
                heard,
                minuend,
                subtrahend,
                answerBoxes: ['', '', '', ''],
            })),
        );
        assert.equal(shown.linkLine, catalogText('sheet, link', language));
        assert.equal(decodeURIComponent(shown.link), expected.link);
        assert.equal(shown.linkShown, new URL(expected.link, page.url()).href);
        assert.equal(shown.answersHeading, catalogText('sheet, answers', language));
        assert.deepEqual(
            shown.answers,
            expected.exercises.map(({ answer }) => answer),
        );
    });
}

// The words of each exercise on the printed pages: those below its number and
// within its width, above the set's link, in rows from the top.
function printedExercises(pages, count, linkLine) {
    const width = points(facts.sheet.exerciseWidthMm);
    const found = new Map();
    pages.forEach((page, pageAt) => {
        const linkAt = page.words.findIndex(
            (word, at) =>
                words(
                    page.words
                        .slice(at, at + linkLine.split(' ').length)
                        .map((w) => w.text)
                        .join(' '),
                ) === linkLine,
        );
        const below = linkAt < 0 ? Infinity : page.words[linkAt].yMin;
        const labels = page.words.filter(
            (word) => /^\d+\.$/.test(word.text) && word.yMax < below && Number.parseInt(word.text, 10) <= count,
        );
        for (const label of labels) found.set(label.text, { page: pageAt, label, words: [] });
        for (const word of page.words.filter((w) => w.yMin < below && !labels.includes(w))) {
            const owner = labels
                .filter(
                    (label) => label.yMax <= word.yMin && label.xMin <= word.xMin + 1 && word.xMin < label.xMin + width,
                )
                .sort((a, b) => b.yMin - a.yMin || b.xMin - a.xMin)[0];
            if (owner) found.get(owner.text).words.push(word);
        }
    });
    for (const exercise of found.values()) {
        const rows = [];
        for (const word of exercise.words.sort((a, b) => a.yMin - b.yMin || a.xMin - b.xMin)) {
            const row = rows.find((r) => Math.abs(r[0].yMin - word.yMin) < 2);
            if (row) row.push(word);
            else rows.push([word]);
        }
        exercise.rows = rows.map((row) => row.sort((a, b) => a.xMin - b.xMin));
    }
    return found;
}

const paper = { A4: [595.92, 841.92], Letter: [612, 792] };

for (const [at, language] of languages.entries()) {
    test(`the worksheet in ${language} printed on A4 and on Letter`, { skip: lacks('print') }, async (t) => {
        const { page, search } = await openWorksheet(t, language, sets[at]);
        const expected = expectedSheet(search, language);
        const minus = await page.$eval('#Label1', (label) => label.textContent);
        const linkLine = words(catalogText('sheet, link', language));
        const heading = words(catalogText('sheet, answers', language));
        const link = new URL(expected.link, page.url()).href;
        for (const [format, [width, height]] of Object.entries(paper)) {
            const pdf = await page.pdf({ format });
            if (process.env.VELORIM_WORKSHEET_PDFS)
                writeFileSync(join(process.env.VELORIM_WORKSHEET_PDFS, `worksheet-${language}-${format}.pdf`), pdf);
            const pages = pdfPages(pdf);
            const what = `${language} on ${format}`;
            for (const printed of pages) {
                assert.ok(
                    Math.abs(printed.width - width) < 1 && Math.abs(printed.height - height) < 1,
                    `${what}: a page of ${printed.width} x ${printed.height} points`,
                );
            }
            const texts = pages.map(pageText);
            assert.ok(texts[0].startsWith(words(expected.title)), `${what}: the title first: ${texts[0].slice(0, 80)}`);
            // No control of the page is printed.
            for (const control of [catalogText('sheet, print', language), catalogText('set maker', language)])
                assert.ok(!texts.some((text) => text.includes(words(control))), `${what}: "${control}" is printed`);

            // The answers from a page of their own, after the exercises' pages.
            const answersPage = texts.findIndex((text) => text.startsWith(heading));
            assert.ok(answersPage > 0, `${what}: the answers start a page of their own`);
            const printed = printedExercises(pages.slice(0, answersPage), expected.exercises.length, linkLine);
            const lastPage = Math.max(...[...printed.values()].map((exercise) => exercise.page));
            for (const exercise of expected.exercises) {
                const found = printed.get(exercise.number);
                assert.ok(found, `${what}: exercise ${exercise.number} is printed`);
                assert.deepEqual(
                    found.rows.map((row) => row.map((word) => word.text)),
                    [
                        exercise.minuend.filter((digit) => digit !== ''),
                        [minus, ...exercise.subtrahend.filter((digit) => digit !== '')],
                    ],
                    `${what}: exercise ${exercise.number}`,
                );
                // Under the subtrahend, the rule and the answer boxes fit on the same page.
                const bottom = Math.max(...found.rows[1].map((word) => word.yMax)) + points(facts.sheet.boxMm);
                assert.ok(
                    bottom <= height - points(facts.sheet.marginMm) + 1,
                    `${what}: exercise ${exercise.number} ends ${bottom} points down a page of ${height}`,
                );
            }
            // The set's link after the exercises, for the pupils: its address broken only where a line ends.
            const linkPage = pages[lastPage].words;
            const linkAt = texts[lastPage].indexOf(linkLine);
            assert.ok(linkAt >= 0, `${what}: the link's line is printed with the exercises`);
            assert.ok(
                linkPage
                    .map((word) => word.text)
                    .join('')
                    .includes(link),
                `${what}: the link ${link} is printed`,
            );

            // Each exercise's answer whole on one page.
            for (const answer of expected.exercises.map((exercise) => words(exercise.answer.join(' ')))) {
                assert.ok(
                    texts.slice(answersPage).some((text) => text.includes(answer)),
                    `${what}: the answer "${answer}" is printed whole on one page`,
                );
            }
        }
    });
}

test('the worksheet of a set with a fault shows its good exercises, and the note on the screen alone', async (t) => {
    const search = '?base=5&set=75-1,2013-1042,40-0&lang=sk&sheet=1';
    const page = await drill.open(t, { search });
    await sheetShown(page);
    const expected = expectedSheet(search, 'sk');
    const shown = await shownSheet(page);
    assert.deepEqual(
        shown.exercises.map(({ minuend, subtrahend }) => [minuend, subtrahend]),
        expected.exercises.map(({ minuend, subtrahend }) => [minuend, subtrahend]),
    );
    assert.equal(await page.$eval('#LinkNote', (note) => note.textContent), setOf(search).note);
    if (!lacks('print')) {
        const texts = pdfPages(await page.pdf({ format: 'A4' })).map(pageText);
        assert.ok(
            !texts.some((text) => text.includes(words(setOf(search).note).split(' ').slice(0, 4).join(' '))),
            'the note is not printed',
        );
    }
});

for (const search of [
    '?base=5&set=75-1,1-2&lang=sk&sheet=1',
    '?base=5&minuend=2013&subtrahend=1042&lang=sk&sheet=1',
    '?sheet=1&lang=sk',
    '?base=5&set=2013-1042&lang=sk&sheet=yes',
]) {
    test(`${search} asks for no worksheet that has an exercise, and opens the drill`, async (t) => {
        const page = await drill.open(t, { search });
        await page.waitForFunction(() => !document.getElementById('Form1').hidden);
        const shown = await page.evaluate(() => ({
            drill: document.getElementById('Form1').getClientRects().length > 0,
            sheet: !document.getElementById('Sheet').hidden,
        }));
        assert.deepEqual(shown, { drill: true, sheet: false });
        assert.equal(
            await page.$eval('#LinkNote', (note) => (note.hidden ? null : note.textContent)),
            new URLSearchParams(search).has('set') ? setOf(search).note : null,
        );
    });
}

test("a worksheet's link, where the teacher's module cannot be fetched, opens the set in the drill with a note that says so", async (t) => {
    const server = await serverWithoutTeacherModule();
    const search = '?base=5&set=2013-1042,4303-1244&lang=de&sheet=1';
    const opened = await drill.openWatched(t, { url: server.url, search });
    try {
        await opened.page.waitForFunction(() => !document.getElementById('Form1').hidden);
        const shown = await opened.page.evaluate(() => ({
            note: document.getElementById('LinkNote').textContent,
            sheet: !document.getElementById('Sheet').hidden,
        }));
        assert.equal(shown.note, catalogText("set maker, teacher's part missing", 'de'));
        assert.equal(shown.sheet, false);
        assert.deepEqual(shownNumbers(await windowState(opened.page)), setOf(search).exercises[0]);
        dropNotFound(opened.problems);
        await opened.settled();
        await opened.page.close();
    } finally {
        await server.stop();
    }
});
