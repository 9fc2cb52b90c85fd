// SPDX-License-Identifier: GPL-3.0-or-later

// Only a dropped text may reach a box; a dropped file would replace the page.
const dropsText = (event) =>
    answerBoxes.includes(event.target) && !event.target.disabled && event.dataTransfer.types.includes('text/plain');

function listenToDrops() {
    document.addEventListener('dragover', (event) => {
        if (!dropsText(event)) event.preventDefault();
    });
    document.addEventListener('drop', (event) => {
        if (dropsText(event)) return;
        event.preventDefault();
        // Anything else dropped on the answer box is a text that is no digit.
        if (answerBoxes.includes(event.target) && !event.target.disabled) answerBoxChanged(event.target, '\ufffc');
    });
}
