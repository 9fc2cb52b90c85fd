// SPDX-License-Identifier: GPL-3.0-or-later

// Tab order of the window: the selected base item, the boxes that take the
// focus, the guidance panel, then the page's language switch and the
// teacher's link, and round again; with no control focused, either
// direction starts at the selected base item. Return or Enter alone,
// without Ctrl, Alt, Shift or Meta, with no control focused moves into the
// answer box that takes input.
function listenToKeys() {
    document.addEventListener('keydown', (event) => {
        const focused = document.activeElement;
        const nothingFocused = focused === null || focused === document.body;
        const lastStop = linkShown.hidden ? copyLink : linkField;
        // WebKitGTK names the key of Shift+Tab "Unidentified"; its code is still Tab.
        const tab = event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
        if (tab && !event.altKey && !event.ctrlKey && !event.metaKey) {
            let target = null;
            if (nothingFocused || (!event.shiftKey && focused === lastStop)) target = selectedItem();
            else if (event.shiftKey && focused === selectedItem()) target = lastStop;
            if (target !== null) {
                event.preventDefault();
                target.focus();
            }
        } else if (
            event.key === 'Enter' &&
            nothingFocused &&
            !event.shiftKey &&
            !event.altKey &&
            !event.ctrlKey &&
            !event.metaKey
        ) {
            event.preventDefault();
            enabledAnswerBox().focus();
        }
    });

    // A page activated with no control focused gives the focus to the selected base item.
    window.addEventListener('focus', () => {
        if (document.activeElement === null || document.activeElement === document.body)
            selectedItem().focus({ preventScroll: true });
    });
}
