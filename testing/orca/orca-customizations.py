# SPDX-License-Identifier: GPL-3.0-or-later

# Orca reads this file from its settings folder at start. The test reads
# Orca's debug log while Orca runs, so every line is written out at once.
import orca.debug

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
