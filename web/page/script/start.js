// SPDX-License-Identifier: GPL-3.0-or-later

// The page starts: the drill writes the first exercise before anything else,
// and the page then listens to the learner.

// The window opens with the focus on the selected base item; on a narrow
// screen, where it comes after the exercise, the page stays at the exercise.
function focusSelectedItem() {
    if (document.activeElement === document.body) selectedItem().focus({ preventScroll: true });
}

// The first exercise, in the base and with the numbers that a teacher's link asks for.
function startExercise() {
    holdOpening(told(drill.Start()));
    // A change made while the page was loading is handled now.
    const unitsBox = answerBoxes.find((element) => orderOf(element) === 0);
    if (unitsBox.value !== '') answerBoxChanged(unitsBox);
    focusSelectedItem();
}

// The learner's controls, each with what it does.
function listenToLearner() {
    keepPanelAtTop();
    listenToAnswerBoxes();
    listenToDrops();
    listenToDigitPad();
    listenToBaseItems();
    listenToPictureButton();
    listenToSetMaker();
    listenToCopyLink();
    listenToKeys();
}

// A teacher's worksheet takes the drill's place, and none of its keys; the
// drill is hidden until the worksheet is shown, and shown, as a link with no
// worksheet to show opens it, with its note.
async function showSheetOrDrill() {
    const drillPart = document.getElementById('Form1');
    drillPart.hidden = true;
    if (await showAskedSheet()) return;
    drillPart.hidden = false;
    focusSelectedItem();
    listenToLearner();
}

// The service worker is registered once the first exercise is on the screen:
// its start and the files it fetches would otherwise take their share of the
// processor from the page's first frame. A hidden page draws no frame, so it
// registers at once.
function registerServiceWorker() {
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    if (!('serviceWorker' in navigator)) return;
    if (document.visibilityState === 'visible') requestAnimationFrame(() => setTimeout(register));
    else register();
}

// A page left at once for another language's starts no drill of its own.
const shownLanguage = languageToShow();
if (shownLanguage !== document.documentElement.lang) {
    location.replace(addressIn(shownLanguage));
} else {
    startDrill({ ...viewImports, ...linkImports(drillMemory) });
    startExercise();
    if (sheetAsked()) showSheetOrDrill();
    else listenToLearner();
    for (const link of languageLinks) link.href = addressIn(link.hreflang);
    registerServiceWorker();
}
