// Filled in as the script engine is built.
