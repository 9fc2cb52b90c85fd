// SPDX-License-Identifier: GPL-3.0-or-later

// The page on phones upright and sideways, a tablet, desktops and 400 % zoom,
// in every language: nothing scrolls sideways, every control is inside the
// width, no text is under 12 px, a finger finds targets of 44 px, and held
// upright the exercise and its first guidance lines are on the first screen.
// A whole exercise by touch with one touch per digit, and text that follows
// the reader's size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { lacks, windowState } from './harness.mjs';
import { answerBox, countAnnouncements, pageFacts, tap, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();
const facts = pageFacts();
// The tests below in the program's own language, whichever was chosen last.
const own = `?lang=${facts.languages[0].code}`;

const screens = [
    { name: 'phone upright, small', width: 320, height: 568, touch: true },
    { name: 'phone upright', width: 360, height: 640, touch: true },
    { name: 'phone upright, tall', width: 390, height: 844, touch: true },
    { name: 'phone sideways', width: 844, height: 390, touch: true },
    { name: 'tablet upright', width: 768, height: 1024, touch: true },
    { name: 'desktop', width: 1280, height: 800 },
    { name: 'large desktop', width: 1920, height: 1080 },
    { name: '1280 x 1024 at 400 % zoom', width: 320, height: 256, deviceScaleFactor: 4 },
];

// What the reader sees of the page, measured in its CSS pixels.
const measure = (page) =>
    page.evaluate(() => {
        const seen = (element) =>
            element.getClientRects().length > 0 &&
            getComputedStyle(element).visibility === 'visible' &&
            element.closest('#Announcements') === null;
        const shown = [...document.querySelectorAll('#Form1 *, #Picture *, #SetMaker *, #TeacherLink *')].filter(seen);
        const rect = (element) => element.getBoundingClientRect();
        const name = (element) => element.id || `${element.tagName.toLowerCase()} "${element.textContent.trim()}"`;
        const hasText = (element) =>
            ['INPUT', 'TEXTAREA', 'BUTTON'].includes(element.tagName) ||
            [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '');
        const targets = [
            ...document.querySelectorAll(
                '.box:not([readonly]), #DigitPad button, #RadioGroup1 label, #LanguageSwitch, #Languages a, #ShowPicture, #SetMakerSwitch, #CopyLink',
            ),
        ].filter(seen);
        const memo = document.getElementById('Memo1');
        const memoStyle = getComputedStyle(memo);
        return {
            scrollsSideways: document.documentElement.scrollWidth > innerWidth,
            outside: shown.filter((e) => rect(e).left < -0.5 || rect(e).right > innerWidth + 0.5).map(name),
            smallText: shown
                .filter(hasText)
                .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 12)
                .map((e) => `${name(e)}: ${getComputedStyle(e).fontSize}`),
            smallTargets: targets
                .filter((e) => rect(e).width < 44 || rect(e).height < 44)
                .map((e) => `${name(e)}: ${rect(e).width} x ${rect(e).height}`),
            lowestBox: Math.max(...[...document.querySelectorAll('.box')].map((box) => rect(box).bottom)),
            // The panel's lines 0 to 2: the empty first line and the instruction.
            instructionBottom: rect(memo).top + parseFloat(memoStyle.paddingTop) + 3 * parseFloat(memoStyle.lineHeight),
            digitPad: seen(document.getElementById('DigitPad')),
        };
    });

for (const screen of screens) {
    for (const { code } of facts.languages) {
        test(
            `${screen.name}, ${screen.width} x ${screen.height}, in ${code}: all of the page within reach`,
            { skip: (screen.touch && lacks('touch')) || (screen.deviceScaleFactor && lacks('pixelRatio')) },
            async (t) => {
                const page = await drill.open(t, { ...screen, search: `?lang=${code}` });
                const seen = await measure(page);
                assert.equal(seen.scrollsSideways, false, 'the page scrolls sideways');
                assert.deepEqual(seen.outside, [], 'controls outside the width');
                assert.deepEqual(seen.smallText, [], 'text under 12 px');
                assert.equal(seen.digitPad, screen.touch === true, 'digit keys on touch screens only');
                if (screen.touch) assert.deepEqual(seen.smallTargets, [], 'touch targets under 44 x 44 px');
                if (screen.height > screen.width) {
                    assert.ok(seen.lowestBox <= screen.height, `the boxes end at ${seen.lowestBox}`);
                    assert.ok(
                        seen.instructionBottom <= screen.height,
                        `the instruction ends at ${seen.instructionBottom}`,
                    );
                }
                // The language switch, open, within reach too.
                await (screen.touch ? tap(page, '#LanguageSwitch') : page.click('#LanguageSwitch'));
                const open = await measure(page);
                assert.equal(open.scrollsSideways, false, 'the open language switch scrolls the page sideways');
                assert.deepEqual(open.outside, [], 'languages outside the width');
                if (screen.touch) assert.deepEqual(open.smallTargets, [], 'languages under 44 x 44 px');
                await (screen.touch ? tap(page, '#LanguageSwitch') : page.click('#LanguageSwitch'));
                // Each screen as the reader sees it, for a person to look at.
                if (process.env.VELORIM_WEB_SCREENSHOTS) {
                    mkdirSync(process.env.VELORIM_WEB_SCREENSHOTS, { recursive: true });
                    const language = code === facts.languages[0].code ? '' : `-${code}`;
                    await page.screenshot({
                        path: join(
                            process.env.VELORIM_WEB_SCREENSHOTS,
                            `screen-${screen.width}x${screen.height}${language}.png`,
                        ),
                    });
                }
            },
        );
    }
}

test(
    'a whole exercise by touch: one touch a digit, each heard once, the focus left where it was',
    { skip: lacks('touch') },
    async (t) => {
        const page = await drill.open(t, { width: 390, height: 844, touch: true, search: own });
        const start = await windowState(page);
        const exercise = exerciseOf(start);
        const announced = await countAnnouncements(page);
        let touches = 0;
        const touchKey = async (digit) => {
            await tap(page, `#DigitPad button:nth-child(${Number(digit) + 1})`);
            ++touches;
        };
        for (let order = 0; order < 4; ++order) {
            const box = answerBox(order);
            await touchKey(wrongDigit(exercise, order));
            let state = await windowState(page);
            assert.equal(state.boxes[box].enabled, true, `Edit${box} still takes input after a wrong digit`);
            await touchKey(exercise.digits[order]);
            state = await windowState(page);
            if (order < 3) {
                assert.deepEqual(
                    [state.boxes[box], state.boxes[box - 1].enabled],
                    [{ text: String(exercise.digits[order]), enabled: false }, true],
                );
            }
            assert.equal(state.focus, start.focus, 'a key took the focus');
        }
        const next = await windowState(page);
        assert.equal(touches, 8);
        assert.equal(await announced(), touches, 'one sentence a touch');
        assert.equal(next.announcement, exerciseOf(next).heard.newExercise);
        assert.deepEqual(
            [9, 10, 11, 12].map((box) => next.boxes[box]),
            [...Array(3).fill({ text: '', enabled: false }), { text: '', enabled: true }],
        );
    },
);

test(
    'a digit key types at the caret of a box that has text, as a typed digit would',
    { skip: lacks('touch') },
    async (t) => {
        const page = await drill.open(t, { width: 390, height: 844, touch: true, search: own });
        const exercise = exerciseOf(await windowState(page));
        // A digit and then the right one, both in the box: two digits, which the drill rejects.
        await page.$eval('#Edit12', (box) => {
            box.value = '1';
        });
        await tap(page, `#DigitPad button:nth-child(${exercise.digits[0] + 1})`);
        const state = await windowState(page);
        assert.deepEqual(state.boxes[12], { text: '', enabled: true });
        assert.equal(state.lines[4], exercise.rangeHint);
    },
);

test(
    'the answer boxes ask for a number keyboard without suggestions; the operands take no input',
    { skip: lacks('touch') },
    async (t) => {
        const page = await drill.open(t, { width: 390, height: 844, touch: true, search: own });
        const boxes = await page.$$eval('.box', (elements) =>
            elements.map((box) => [
                box.readOnly,
                box.inputMode,
                box.enterKeyHint,
                box.spellcheck,
                box.autocapitalize,
                box.getAttribute('autocorrect'),
                box.autocomplete,
            ]),
        );
        boxes.forEach((attributes, index) =>
            assert.deepEqual(
                attributes,
                index < 8
                    ? [true, '', '', false, 'none', 'off', 'off']
                    : [false, 'numeric', 'done', false, 'none', 'off', 'off'],
                `Edit${index + 1}`,
            ),
        );
    },
);

test(
    "the reader's font size: at 24 px the guidance, the digits and the credits are half as large again",
    { skip: lacks('fontSize', 'touch') },
    async (t) => {
        const sizes = {};
        for (const fontSize of [16, 24]) {
            for (const screen of [
                { width: 1280, height: 800 },
                { width: 390, height: 844, touch: true },
            ]) {
                const page = await drill.open(t, { ...screen, fontSize, search: own });
                sizes[`${fontSize} ${screen.width}`] = await page.evaluate(() =>
                    ['Memo1', 'Edit12', 'Label3'].map((id) =>
                        parseFloat(getComputedStyle(document.getElementById(id)).fontSize),
                    ),
                );
                assert.equal((await measure(page)).scrollsSideways, false, `${fontSize} px at ${screen.width}`);
            }
        }
        for (const width of [1280, 390]) {
            sizes[`24 ${width}`].forEach((size, i) =>
                assert.ok(
                    Math.abs(size / sizes[`16 ${width}`][i] - 1.5) < 0.02,
                    `${size} against ${sizes[`16 ${width}`][i]} at ${width}`,
                ),
            );
        }
    },
);
