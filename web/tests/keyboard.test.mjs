// SPDX-License-Identifier: GPL-3.0-or-later

// The page follows, key by key, the table of keys and focus steps that the
// window's tests read too, its own cases and steps included.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { lacks, numpadEnter, windowState } from './harness.mjs';
import { countAnnouncements, tap, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();
const table = JSON.parse(readFileSync(new URL('../../testing/keyboard.json', import.meta.url), 'utf8'));

// The table's keys that are no digit, as puppeteer names them: modifiers first.
const namedKeys = {
    Tab: ['Tab'],
    'Shift+Tab': ['Shift', 'Tab'],
    Up: ['ArrowUp'],
    Down: ['ArrowDown'],
    Left: ['ArrowLeft'],
    Right: ['ArrowRight'],
    Space: [' '],
    Return: ['Enter'],
    Enter: [numpadEnter],
    'Ctrl+Return': ['Control', 'Enter'],
};

const screens = { phone: { width: 390, height: 844, touch: true } };

// The table's name of the control that has the focus.
const focusedStop = (page) =>
    page.evaluate(() => {
        const focused = document.activeElement;
        const languages = [...document.querySelectorAll('#Languages a')];
        if (focused === null || focused === document.body) return 'none';
        if (focused.type === 'radio')
            return `item ${[...document.querySelectorAll('#RadioGroup1 input')].indexOf(focused)}`;
        if (focused === languages[0]) return 'first language';
        if (focused === languages.at(-1)) return 'last language';
        return focused.id;
    });

const enabledAnswerBox = (state) => [9, 10, 11, 12].find((box) => state.boxes[box].enabled);

// The right digit, or a wrong one, of the column whose answer box takes input.
async function digitOfColumn(page, which) {
    const state = await windowState(page);
    const exercise = exerciseOf(state);
    const order = 12 - enabledAnswerBox(state);
    return String(which === 'right' ? exercise.digits[order] : wrongDigit(exercise, order));
}

async function pressKey(page, key) {
    const digit = /^(right|wrong) digit$/.exec(key);
    if (digit !== null) return page.keyboard.type(await digitOfColumn(page, digit[1]));
    if (/^\d$/.test(key)) return page.keyboard.type(key);
    assert.ok(key in namedKeys, `no such key in the table: ${key}`);
    const modifiers = namedKeys[key].slice(0, -1);
    for (const modifier of modifiers) await page.keyboard.down(modifier);
    await page.keyboard.press(namedKeys[key].at(-1));
    for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
}

async function takeEvent(page, event, other) {
    const touch = /^touch (right|wrong) digit key$/.exec(event);
    if (touch !== null)
        return tap(page, `#DigitPad button:nth-child(${Number(await digitOfColumn(page, touch[1])) + 1})`);
    assert.equal(event, 'activate', `no such event in the table: ${event}`);
    await (await other()).bringToFront();
    await page.bringToFront();
}

// Every box's text and state and every line of the guidance panel.
const shown = ({ boxes, lines }) => ({ boxes, lines });

async function verifyExpected(page, expect, before, told, what) {
    const state = await windowState(page);
    if ('focus' in expect) assert.equal(await focusedStop(page), expect.focus, `${what}: focus`);
    if ('item' in expect) assert.equal(state.itemIndex, expect.item, `${what}: item`);
    if ('enabled' in expect)
        assert.equal(`Edit${enabledAnswerBox(state)}`, expect.enabled, `${what}: enabled answer box`);
    for (const [id, text] of Object.entries(expect.boxes ?? {}))
        assert.equal(state.boxes[Number(id.slice('Edit'.length))].text, text, `${what}: ${id}`);
    if (expect.screen === 'unchanged') {
        assert.deepEqual(shown(state), before, `${what}: screen`);
    } else if (expect.screen === 'new exercise') {
        const exercise = exerciseOf(state);
        assert.deepEqual(state.lines.slice(1, 5), [...exercise.instructionLines[0], '', ''], `${what}: lines`);
        for (let box = 9; box <= 12; ++box)
            assert.deepEqual(state.boxes[box], { text: '', enabled: box === 12 }, `${what}: Edit${box}`);
        assert.equal(state.announcement, exercise.heard.newExercise, `${what}: sentence`);
    } else {
        assert.equal(expect.screen, undefined, `${what}: no such screen in the table`);
    }
    if ('told' in expect) assert.equal(told, expect.told, `${what}: sentences told`);
}

for (const { name, screen, start, steps } of table.cases) {
    const activated = steps.some((step) => step.event === 'activate');
    test(name, { skip: (screen in screens && lacks('touch')) || (activated && lacks('activation')) }, async (t) => {
        const page = await drill.open(t, screens[screen] ?? {});
        let otherPage = null;
        t.after(() => otherPage?.close());
        const other = async () => (otherPage ??= await drill.engine.browser.newPage());

        for (let digit = 0; digit < start.right_digits; ++digit) {
            await page.click(`#Edit${enabledAnswerBox(await windowState(page))}`);
            await pressKey(page, 'right digit');
        }
        await verifyExpected(page, start.expect, null, 0, 'start');

        const told = await countAnnouncements(page);
        let toldBefore = await told();
        for (const [index, step] of steps.entries()) {
            const what = `step ${index + 1}, ${step.key ?? step.event}`;
            const before = shown(await windowState(page));
            if ('key' in step) await pressKey(page, step.key);
            else await takeEvent(page, step.event, other);
            const toldNow = await told();
            await verifyExpected(page, step.expect, before, toldNow - toldBefore, what);
            toldBefore = toldNow;
        }
    });
}
