// SPDX-License-Identifier: GPL-3.0-or-later

// The least a page can do: show one text in one box. It is kept for use
// without a network as the drill is, so that repeat visits compare alike.
document.getElementById('Edit4').value = '1';

if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(() => {});
