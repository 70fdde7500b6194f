/* The checker's system calls on a small test, made by the plainest C program: the floor of the
 * checker's per-test cost. Where bench/checker_baseline.c does the least that a checker does, this
 * one does what the checker does, call for call: it takes the keyboard interrupt, copies its
 * parameters (into static storage: the checker allocates nothing on a small test), empties an
 * earlier result file after comparing it with the three checked files, opens each checked file
 * for reading and probes it for writing, reads the first page of each, reads on to the end of
 * the output, compares the two numbers within 0.02, checks the result file's identity again and
 * writes the verdict through the emptied descriptor (or a new file when there was none).
 *   checker_same_work <input file> <output file> <answer file> <result file> */
#include <fcntl.h>
#include <math.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kChecked = 3, kFirstReadSize = 4096, kBufferSize = 256 * 1024 };

static char* parameters[5];
static int checked[kChecked] = {-1, -1, -1};
static int emptied = -1;
static unsigned char output[kBufferSize];
static unsigned char firstPages[2][kFirstReadSize];

static void EndOnInterrupt(int signal) {
  (void)signal;
  _exit(255);
}

static void TakeKeyboardInterrupt(void) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = EndOnInterrupt;
  sigaction(SIGINT, &action, NULL);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, NULL);
  action.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &action, NULL);
}

static int SameFile(const struct stat* a, const struct stat* b) {
  return a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

/* Whether the file is one of the checked ones: the one a name leads to, or the one open. */
static int IsChecked(const struct stat* file) {
  for (int i = 0; i < kChecked; ++i) {
    struct stat named, opened;
    if (stat(parameters[1 + i], &named) == 0 && SameFile(&named, file)) return 1;
    if (checked[i] >= 0 && fstat(checked[i], &opened) == 0 && SameFile(&opened, file)) return 1;
  }
  return 0;
}

static int MayWrite(const struct stat* file) {
  return !IsChecked(file) && (!S_ISREG(file->st_mode) || file->st_nlink == 1);
}

static void EmptyEarlierResult(const char* name) {
  struct stat named, opened;
  if (stat(name, &named) != 0 || !S_ISREG(named.st_mode) || !MayWrite(&named)) return;
  const int file = open(name, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return;
  // The checker reads an earlier result before it empties it, to tell it from other data.
  char start[1024];
  const size_t size = (size_t)named.st_size < sizeof start ? (size_t)named.st_size : sizeof start;
  const int looked = size == 0 || read(file, start, size) == (ssize_t)size;
  if (looked && fstat(file, &opened) == 0 && SameFile(&named, &opened) &&
      ftruncate(file, 0) == 0) {
    emptied = file;
  } else {
    close(file);
  }
}

static ssize_t OpenAndReadFirstPage(int role, unsigned char* buffer) {
  checked[role] = open(parameters[1 + role], O_RDONLY | O_CLOEXEC);
  if (checked[role] < 0) exit(3);
  const int probe = open(parameters[1 + role], O_RDWR | O_CLOEXEC);
  if (probe < 0) exit(3);
  close(probe);
  return read(checked[role], buffer, kFirstReadSize);
}

/* Two numbers and nothing but blanks after them, reading on while the buffer ends in blanks. */
static int TwoNumbers(int file, unsigned char* buffer, ssize_t count, double* first,
                      double* second) {
  if (count < 0 || count == kFirstReadSize) return 0;
  buffer[count] = 0;
  char* end;
  *first = strtod((char*)buffer, &end);
  *second = strtod(end, &end);
  while (*end == ' ' || *end == '\n' || *end == '\r' || *end == '\t') ++end;
  if (*end != 0) return 0;
  return file < 0 || read(file, buffer, kBufferSize) == 0;
}

static int WriteVerdict(const char* name, const char* verdict, size_t size) {
  struct stat named, opened;
  const int exists = stat(name, &named) == 0;
  if (exists && !MayWrite(&named)) return 0;
  int file;
  if (emptied >= 0 && exists && fstat(emptied, &opened) == 0 && SameFile(&named, &opened)) {
    file = emptied;
  } else {
    if (emptied >= 0) close(emptied);
    file = open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  }
  if (file < 0) return 0;
  if (fstat(file, &opened) != 0 || !MayWrite(&opened)) return 0;
  const int emptiedNow = !S_ISREG(opened.st_mode) || ftruncate(file, 0) == 0;
  const int written = emptiedNow && lseek(file, 0, SEEK_SET) == 0 &&
                      write(file, verdict, size) == (ssize_t)size;
  return close(file) == 0 && written;
}

int main(int argc, char** argv) {
  TakeKeyboardInterrupt();
  if (argc != 5) return 3;
  memcpy(parameters, argv, sizeof parameters);
  EmptyEarlierResult(parameters[4]);
  const ssize_t input = OpenAndReadFirstPage(0, firstPages[0]);
  const ssize_t outputCount = OpenAndReadFirstPage(1, output);
  const ssize_t answer = OpenAndReadFirstPage(2, firstPages[1]);
  double outputDistance, outputTime, answerDistance, answerTime;
  if (input < 0 || !TwoNumbers(-1, firstPages[1], answer, &answerDistance, &answerTime)) return 3;
  if (!TwoNumbers(checked[1], output, outputCount, &outputDistance, &outputTime)) return 2;
  const int accepted = fabs(answerDistance - outputDistance) <= 0.02 &&
                       fabs(answerTime - outputTime) <= 0.02;
  static const char kAccepted[] =
      ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n";
  static const char kWrong[] =
      ".Result Number = 1\r\n.Result Description = WA\r\n.Check Comments = \r\n";
  if (!WriteVerdict(parameters[4], accepted ? kAccepted : kWrong, sizeof kAccepted - 1)) return 3;
  for (int i = 0; i < kChecked; ++i) close(checked[i]);
  return accepted ? 0 : 1;
}
