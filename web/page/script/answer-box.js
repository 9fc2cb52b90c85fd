// SPDX-License-Identifier: GPL-3.0-or-later

// The answer boxes' events, each judged by the drill, and the digit keys that
// type into the answer box that takes input.

// The drill judges the box's text, or the text the learner gave it where the box could not hold it.
function answerBoxChanged(element, given = undefined) {
    hideLink();
    if (given !== undefined) givenTexts.set(element, given);
    try {
        announce(told(drill.AnswerBoxChange(orderOf(element))));
        drawPicture();
        if (!picture.hidden) bringPictureIntoView();
    } finally {
        givenTexts.delete(element);
    }
}

function listenToAnswerBoxes() {
    for (const element of answerBoxes) {
        element.addEventListener('input', (event) => {
            // A composed text is judged once, when the composition ends.
            if (!event.isComposing && element.value !== '') answerBoxChanged(element);
        });
        element.addEventListener('compositionend', () => {
            if (element.value !== '') answerBoxChanged(element);
        });
        element.addEventListener('beforeinput', (event) => {
            const inserted = event.dataTransfer?.getData('text/plain') ?? event.data ?? '';
            if (!/[\r\n]/.test(inserted)) return;
            event.preventDefault();
            const { value, selectionStart, selectionEnd } = element;
            answerBoxChanged(element, value.slice(0, selectionStart) + inserted + value.slice(selectionEnd));
        });
        // Entering the box that takes input, by Tab, Return or a click, is heard
        // as the drill words it, after the box's own name.
        element.addEventListener('focus', () => announce(told(drill.AnswerBoxEntered(orderOf(element)))));
    }
}

// A digit key types its digit at the caret of the answer box that takes input,
// as a key of the keyboard would. It keeps the focus where it is: the focus
// rules, and what screen readers say, stay those of the keyboard.
function listenToDigitPad() {
    const digitPad = document.getElementById('DigitPad');
    digitPad.addEventListener('pointerdown', (event) => event.preventDefault());
    digitPad.addEventListener('click', (event) => {
        const key = event.target.closest('button');
        const element = enabledAnswerBox();
        if (key === null || element === undefined) return;
        element.setRangeText(key.textContent, element.selectionStart, element.selectionEnd, 'end');
        answerBoxChanged(element);
    });
}
