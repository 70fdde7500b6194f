// Fails its own check on every call, as a validator does when the jury's files are at fault.
int main() { return 1; }
