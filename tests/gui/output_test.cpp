// Filled in with saving and printing.
