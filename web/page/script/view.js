// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls as the page's elements, and the view's operations that
// the drill carries out on them.
const box = (number) => document.getElementById(`Edit${number}`);
const answerBoxes = [...document.querySelectorAll('.box.answer')];
const orderOf = (element) => Number(element.dataset.order);
const items = [...document.querySelectorAll('#RadioGroup1 input[type="radio"]')];
const memo = document.getElementById('Memo1');
// The panel's written lines, unseen, give it its height in one column.
const panelHeight = document.getElementById('PanelHeight');

const enabledAnswerBox = () => answerBoxes.find((element) => !element.disabled);
const selectedItem = () => items.find((item) => item.checked);

// A text box holds one line: the browser drops the line breaks of a pasted
// or dropped text, so the drill reads such a text as the learner gave it,
// while it judges that one change (answerBoxChanged).
const givenTexts = new Map();
const textOf = (number) => givenTexts.get(box(number)) ?? box(number).value;

// The caret goes back to line 0, so the panel never scrolls to it: once,
// as the next frame starts, after every line of an event is written. Both
// need the page laid out, which the frame does then anyway; done at each
// line, they would lay it out in the middle of the event, and again in
// the frame for what the event changed after.
let returning = false;
function returnToLineZero() {
    if (returning) return;
    returning = true;
    requestAnimationFrame(() => {
        returning = false;
        memo.setSelectionRange(0, 0);
        memo.scrollTop = 0;
    });
}

// The view's operations, as the drill calls them.
const viewImports = {
    // A change made here is not reported back to the drill: its handler
    // writes the feedback line again after every change of its own.
    setText(number, pointer, size) {
        const text = textAt(pointer, size);
        givenTexts.delete(box(number));
        if (box(number).value !== text) box(number).value = text;
    },
    textSize: (number) => encoder.encode(textOf(number)).length,
    copyText: (number, pointer, capacity) => encoder.encodeInto(textOf(number), bytesAt(pointer, capacity)),
    setEnabled(number, enabled) {
        // A disabled box leaves the focus with the page itself, as in the window.
        if (!enabled && document.activeElement === box(number)) box(number).blur();
        box(number).disabled = !enabled;
    },
    setLine(line, pointer, size) {
        const text = textAt(pointer, size);
        const lines = memo.value.split('\n');
        if (lines[line] === text) return;
        lines[line] = text;
        memo.value = lines.join('\n');
        panelHeight.textContent = `${memo.value.trimEnd()}\n`;
        returnToLineZero();
    },
    itemIndex: () => items.findIndex((item) => item.checked),
    selectItem: (index) => {
        items[index].checked = true;
    },
};

// The panel shows its first lines at all times, whatever the learner selects in it.
function keepPanelAtTop() {
    memo.addEventListener('scroll', () => {
        memo.scrollTop = 0;
        memo.scrollLeft = 0;
    });
}
