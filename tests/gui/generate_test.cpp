// Filled in with the Generate dialog.
