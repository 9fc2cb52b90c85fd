// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's link, ?base=B&minuend=M&subtrahend=S or a set, ?base=B&set=…,
// which the drill reads and judges, and the link to the exercise on the
// screen that the page copies.
const asked = new URLSearchParams(location.search);
const linkNote = document.getElementById('LinkNote');
const copyLink = document.getElementById('CopyLink');
const linkShown = document.getElementById('LinkShown');
const linkField = linkShown.querySelector('input');

// Shows the note on a teacher's link.
function showLinkNote(note) {
    linkNote.textContent = note;
    linkNote.hidden = false;
}

// The link's values as a module asks for them by their names
// (exercise/TeacherLink.h), with texts in `memory`, and the note on a link
// that sets no exercise, or not all of its set.
function linkImports(memory) {
    const linkValue = (pointer, size) => asked.get(memory.textAt(pointer, size));
    return {
        linkValueSize: (namePointer, nameSize) => {
            const value = linkValue(namePointer, nameSize);
            return value === null ? -1 : encoder.encode(value).length;
        },
        copyLinkValue: (namePointer, nameSize, pointer, capacity) =>
            encoder.encodeInto(linkValue(namePointer, nameSize), memory.bytesAt(pointer, capacity)),
        showLinkNote(pointer, size) {
            showLinkNote(memory.textAt(pointer, size));
        },
    };
}

// This page's address with a link's `query`, in the page's language.
function pageAddress(query) {
    const address = new URL(location.pathname, location.href);
    address.search = `${query}&lang=${document.documentElement.lang}`;
    return address;
}

// The shown link is the exercise's at the click: the learner's next step
// may bring another exercise, so it goes away with it.
function hideLink() {
    if (!linkShown.hidden) linkShown.hidden = true;
}

// A teacher's link, copied where the browser lets the page, and shown either
// way, with `shown`: in the field of `label`, under a word of whether it was
// copied, in the words that `button`, the control pressed, carries. The word
// is also heard; where the link was not copied, the field takes the focus
// with the link selected, to copy by hand.
async function copyAndShow(link, button, label, shown = label) {
    const [word, field] = label.children;
    let copied = false;
    try {
        await navigator.clipboard.writeText(link);
        copied = true;
    } catch {
        // Refused, or no clipboard here: the teacher copies the shown link.
    }
    word.textContent = copied ? button.dataset.copied : button.dataset.notCopied;
    field.value = link;
    shown.hidden = false;
    if (copied) {
        announce(button.dataset.copied);
    } else {
        field.focus();
        field.select();
    }
}

// A teacher's link to the exercise on the screen, in the page's language.
function listenToCopyLink() {
    copyLink.addEventListener('click', () =>
        copyAndShow(pageAddress(told(drill.ExerciseLink())).href, copyLink, linkShown),
    );
}
