// SPDX-License-Identifier: GPL-3.0-or-later

// The base items: a change of the selection is the drill's event, and the
// arrow keys go round them.
function listenToBaseItems() {
    for (const item of items) {
        // Raised only when the selection changes, by click or by arrow key.
        item.addEventListener('change', () => {
            hideLink();
            announce(told(drill.BaseChange()));
            drawPicture();
        });
    }

    // The arrow keys go round the base items, from the last to the first and
    // back, which WebKit's radio buttons do not do of themselves.
    const arrowSteps = { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1 };
    document.getElementById('RadioGroup1').addEventListener('keydown', (event) => {
        const beyond = items.indexOf(event.target) + (arrowSteps[event.key] ?? 0);
        if (
            !(event.key in arrowSteps) ||
            event.altKey ||
            event.ctrlKey ||
            event.metaKey ||
            (beyond >= 0 && beyond < items.length)
        )
            return;
        event.preventDefault();
        const target = items.at(beyond % items.length);
        target.checked = true;
        target.focus();
        target.dispatchEvent(new Event('change'));
    });
}
