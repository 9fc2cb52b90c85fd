// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's link, ?base=B&minuend=M&subtrahend=S, which the drill reads and
// judges, and the link to the exercise on the screen that the page copies.
const asked = new URLSearchParams(location.search);
// The value that the drill asks for by its name (exercise/TeacherLink.h).
const linkValue = (pointer, size) => asked.get(textAt(pointer, size));
const linkNote = document.getElementById('LinkNote');
const copyLink = document.getElementById('CopyLink');
const linkShown = document.getElementById('LinkShown');
const [linkWord, linkField] = linkShown.children;

// The link's values as the drill asks for them, and its note on a link that sets no exercise.
const linkImports = {
    linkValueSize: (namePointer, nameSize) => {
        const value = linkValue(namePointer, nameSize);
        return value === null ? -1 : encoder.encode(value).length;
    },
    copyLinkValue: (namePointer, nameSize, pointer, capacity) =>
        encoder.encodeInto(linkValue(namePointer, nameSize), bytesAt(pointer, capacity)),
    showLinkNote(pointer, size) {
        linkNote.textContent = textAt(pointer, size);
        linkNote.hidden = false;
    },
};

// The shown link is the exercise's at the click: the learner's next step
// may bring another exercise, so it goes away with it.
function hideLink() {
    if (!linkShown.hidden) linkShown.hidden = true;
}

// A teacher's link to the exercise on the screen, in the page's language:
// copied where the browser lets the page, and shown either way, selected,
// with a word of whether it was copied, which is also heard.
function listenToCopyLink() {
    copyLink.addEventListener('click', async () => {
        const address = new URL(location.pathname, location.href);
        address.search = `${told(drill.ExerciseLink())}&lang=${document.documentElement.lang}`;
        let copied = false;
        try {
            await navigator.clipboard.writeText(address.href);
            copied = true;
        } catch {
            // Refused, or no clipboard here: the learner copies the shown link.
        }
        linkWord.textContent = copied ? copyLink.dataset.copied : copyLink.dataset.notCopied;
        linkField.value = address.href;
        linkShown.hidden = false;
        if (copied) {
            announce(copyLink.dataset.copied);
        } else {
            linkField.focus();
            linkField.select();
        }
    });
}
