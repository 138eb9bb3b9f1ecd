// Filled in as the worlds, levels and saves are built.
