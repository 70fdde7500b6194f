// Takes every input.
int main() { return 42; }
