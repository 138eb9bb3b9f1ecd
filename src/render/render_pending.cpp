// Filled in as the panels, talk bubbles and scene texts are built.
