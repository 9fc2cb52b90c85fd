// SPDX-License-Identifier: GPL-3.0-or-later

// The live region, which tells screen readers each event's outcome, as
// ui/Announcement does in the window: written here alone.
const announcements = document.getElementById('Announcements');

// The first exercise's sentence is held in the live region unheard, hidden
// from screen readers: a reader reads the opening page itself, and a live
// region speaking into that reading would stop it. The next event's sentence
// takes its place and is heard.
function holdOpening(text) {
    const opening = document.createElement('span');
    opening.hidden = true;
    opening.textContent = text;
    announcements.append(opening);
}

// Screen readers hear the outcome of each handled event, once.
function announce(text) {
    if (text === null) return;
    // A text equal to the last one is changed invisibly, so that it is heard again.
    announcements.textContent = announcements.textContent === text ? `${text}\u00a0` : text;
}
