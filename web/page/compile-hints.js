// SPDX-License-Identifier: GPL-3.0-or-later

// Put before the script's code: the browser then compiles every function of
// the script while it downloads it, on a thread of its own, instead of each
// on the page's main thread when it is first called, which nearly all of them
// are as the page opens.
//# allFunctionsCalledOnLoad
