// SPDX-License-Identifier: GPL-3.0-or-later

// The base selector, the Tab order and the focus rules, with real mouse and keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launchEngine, openDrill, waitForExercise, windowState } from './harness.mjs';
import { baseOfItem, clickItem, countAnnouncements, useDrill } from './common.mjs';
import { exerciseOf } from './reference.mjs';

const drill = useDrill();

async function typeRightUnitsDigit(page) {
    const exercise = exerciseOf(await windowState(page));
    await page.click('#Edit12');
    await page.keyboard.type(String(exercise.digits[0]));
}

test('the start-up state', async (t) => {
    const page = await drill.open(t);
    assert.equal(await page.title(), 'Velorim – písomné odčítanie v sústavách so základom 2 až 10');
    assert.equal(await page.$eval('html', (html) => html.lang), 'sk');
    const state = await windowState(page);
    assert.equal(state.itemIndex, 3);
    assert.equal(state.focus, 'item 3');
    const exercise = exerciseOf(state);
    assert.equal(exercise.base, 5);
    for (let box = 1; box <= 8; ++box)
        assert.equal(await page.$eval(`#Edit${box}`, (element) => element.readOnly), true);
    for (let box = 9; box <= 12; ++box) assert.deepEqual(state.boxes[box], { text: '', enabled: box === 12 });
    assert.deepEqual(state.lines, ['', ...exercise.instructionLines[0], ...Array(17).fill('')]);
    assert.equal(state.announcement, exercise.heard.newExercise);
    assert.equal(await page.$eval('#Memo1', (memo) => memo.readOnly), true);
    assert.equal(await page.$eval('#RadioGroup1 legend', (legend) => legend.textContent), 'Číselná sústava');
});

test('a click on another base starts an exercise in it; a click on the selected base changes nothing', async (t) => {
    const page = await drill.open(t);
    await typeRightUnitsDigit(page);
    const before = await windowState(page);
    const count = await countAnnouncements(page);
    await clickItem(page, 3);
    const after = await windowState(page);
    assert.deepEqual({ ...after, focus: null }, { ...before, focus: null });
    assert.equal(after.focus, 'item 3', 'the clicked item takes the focus');
    assert.equal(await count(), 0);

    await clickItem(page, 0);
    const state = await windowState(page);
    assert.equal(state.itemIndex, 0);
    const exercise = exerciseOf(state);
    assert.equal(exercise.base, 2);
    assert.deepEqual(state.lines.slice(1, 5), [...exercise.instructionLines[0], '', '']);
    for (let box = 9; box <= 12; ++box) assert.deepEqual(state.boxes[box], { text: '', enabled: box === 12 });
    assert.equal(await count(), 1);
    assert.equal(state.announcement, exercise.heard.newExercise);
});

test('a double click on another base starts one exercise', async (t) => {
    const page = await drill.open(t);
    const count = await countAnnouncements(page);
    await clickItem(page, 5, 2);
    assert.equal((await windowState(page)).itemIndex, 5);
    assert.equal(await count(), 1);
});

test('arrow keys move the selection with wrap-around, one exercise per key', async (t) => {
    const page = await drill.open(t);
    await clickItem(page, 8);
    const count = await countAnnouncements(page);
    const steps = [
        ['ArrowDown', 0],
        ['ArrowUp', 8],
        ['ArrowRight', 0],
        ['ArrowLeft', 8],
        ['ArrowLeft', 7],
        ['ArrowDown', 8],
    ];
    for (const [key, item] of steps) {
        await page.keyboard.press(key);
        const state = await windowState(page);
        assert.equal(state.itemIndex, item, key);
        assert.equal(state.focus, `item ${item}`);
        assert.equal(exerciseOf(state).base, baseOfItem(item));
    }
    assert.equal(await count(), steps.length);
    await page.keyboard.press(' ');
    assert.equal(await count(), steps.length, 'Space on the selected item changes nothing');
});

test("Tab and Shift+Tab go round the selected base, the boxes that take input, the panel, the language switch, the picture's button, the set maker and the teacher's link", async (t) => {
    const page = await drill.open(t);
    const forward = [
        'Edit1',
        'Edit2',
        'Edit3',
        'Edit4',
        'Edit5',
        'Edit6',
        'Edit7',
        'Edit8',
        'Edit12',
        'Memo1',
        'LanguageSwitch',
        'ShowPicture',
        'SetMakerSwitch',
        'CopyLink',
        'item 3',
        'Edit1',
    ];
    for (const stop of forward) {
        await page.keyboard.press('Tab');
        assert.equal((await windowState(page)).focus, stop);
    }
    await page.keyboard.down('Shift');
    for (const stop of [
        'item 3',
        'CopyLink',
        'SetMakerSwitch',
        'ShowPicture',
        'LanguageSwitch',
        'Memo1',
        'Edit12',
        'Edit8',
    ]) {
        await page.keyboard.press('Tab');
        assert.equal((await windowState(page)).focus, stop);
    }
    await page.keyboard.up('Shift');
    // Opened, the switch lists every language, each a stop before the teacher's link and the round again.
    await page.focus('#LanguageSwitch');
    await page.keyboard.press('Enter');
    const languages = await page.$$eval('#Languages a', (links) => links.map((link) => `language ${link.lang}`));
    for (const stop of [...languages, 'ShowPicture', 'SetMakerSwitch', 'CopyLink', 'item 3']) {
        await page.keyboard.press('Tab');
        assert.equal((await windowState(page)).focus, stop);
    }
    // Later in the exercise the tens box is the one answer stop.
    await typeRightUnitsDigit(page);
    await clickItem(page, 3);
    for (let i = 0; i < 9; ++i) await page.keyboard.press('Tab');
    assert.equal((await windowState(page)).focus, 'Edit11');
});

test('after a right digit no control has the focus; the first Tab goes to the selected base, Return to the answer box', async (t) => {
    const page = await drill.open(t);
    await typeRightUnitsDigit(page);
    assert.equal((await windowState(page)).focus, null);
    // Keys typed now reach no box.
    await page.keyboard.type('1');
    await page.keyboard.press('ArrowDown');
    const state = await windowState(page);
    assert.equal(state.boxes[11].text, '');
    assert.equal(state.itemIndex, 3);
    await page.keyboard.press('Tab');
    assert.equal((await windowState(page)).focus, 'item 3');

    const second = await drill.open(t);
    await typeRightUnitsDigit(second);
    assert.equal((await windowState(second)).focus, null);
    await second.keyboard.press('Enter');
    assert.equal((await windowState(second)).focus, 'Edit11');
    await second.keyboard.down('Shift');
    await second.keyboard.press('Tab');
    await second.keyboard.up('Shift');
    assert.equal((await windowState(second)).focus, 'Edit8');
});

test(
    'a page activated with no control focused gives the focus to the selected base item',
    { skip: lacks('activation') },
    async (t) => {
        const page = await drill.open(t);
        await typeRightUnitsDigit(page);
        assert.equal((await windowState(page)).focus, null);
        const other = await drill.engine.browser.newPage();
        t.after(() => other.close());
        await other.bringToFront();
        await page.bringToFront();
        assert.equal((await windowState(page)).focus, 'item 3');
        // Activated with a control focused, the page keeps that focus.
        await page.click('#Edit11');
        await other.bringToFront();
        await page.bringToFront();
        assert.equal((await windowState(page)).focus, 'Edit11');
    },
);

test('typing into the operand boxes and the panel changes nothing; the panel stays at line 0', async (t) => {
    const page = await drill.open(t);
    const before = await windowState(page);
    for (const id of ['Edit1', 'Edit4', 'Edit8', 'Memo1']) {
        await page.click(`#${id}`);
        await page.keyboard.type('7a\n');
        await page.keyboard.press('Backspace');
        await page.keyboard.press('Delete');
    }
    // Select from line 1 down past the panel's bottom edge, then a line further.
    const panel = await (await page.$('#Memo1')).boundingBox();
    await page.mouse.move(panel.x + 50, panel.y + 30);
    await page.mouse.down();
    for (let y = panel.y + 40; y <= panel.y + panel.height + 150; y += 20) await page.mouse.move(panel.x + 70, y);
    await page.mouse.up();
    await page.keyboard.down('Shift');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.up('Shift');
    // Selected now: the arrow keys below move the caret, which in Firefox, as in
    // the window, ends the selection.
    const selected = await page.$eval('#Memo1', (memo) => memo.selectionEnd - memo.selectionStart);
    assert.ok(selected > 0, 'the guidance can be selected');
    for (let i = 0; i < 25; ++i) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('PageDown');
    await page.mouse.wheel({ deltaY: 400 });
    await new Promise((resolve) => setTimeout(resolve, 100));
    const after = await windowState(page);
    assert.deepEqual({ ...after, focus: null }, { ...before, focus: null });
    assert.equal(after.focus, 'Memo1');
    assert.equal(await page.$eval('#Memo1', (memo) => memo.scrollTop), 0, 'the panel shows line 0');
});

test('coming back to the page through the history opens it as the window opens', async (t) => {
    // Without the back-forward cache the browser would restore the controls' states.
    const browser = await launchEngine({ backForwardCache: false });
    t.after(() => browser.close());
    const { page, problems } = await openDrill(browser.browser, drill.server.url);
    await clickItem(page, 0);
    await page.goto('about:blank');
    await page.goBack({ waitUntil: 'load' });
    await waitForExercise(page);
    const state = await windowState(page);
    assert.equal(state.itemIndex, 3);
    assert.equal(exerciseOf(state).base, 5);
    assert.deepEqual(problems, []);
});
