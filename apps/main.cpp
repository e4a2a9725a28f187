// The game's executable: hosts the engine stand-in and drives the application.
int main() { return 0; }
