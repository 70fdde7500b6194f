/* The checker's system calls on a small test, made by the plainest C program: the floor of the
 * checker's per-test cost. Where bench/checker_baseline.c does the least that a checker does, this
 * one does what the checker does, call for call: it takes the ending signals, copies its
 * parameters (into static storage: the checker allocates nothing on a small test), empties an
 * earlier result file after comparing it with the three checked files, opens each checked file
 * for reading and probes it for writing, reads the first page of each, reads on to the end of
 * the output, compares the two numbers within 0.02, looks at the result file again and writes the
 * verdict through the emptied descriptor (or a new file when there was none).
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

/* The interrupt is taken whatever the process inherited; a termination request and a hang-up
 * unless the process inherited them ignored, which is looked at first. */
static void TakeEndingSignals(void) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = EndOnInterrupt;
  sigaction(SIGINT, &action, NULL);
  sigset_t caught;
  sigemptyset(&caught);
  sigaddset(&caught, SIGINT);
  const int others[] = {SIGTERM, SIGHUP};
  for (int i = 0; i < 2; ++i) {
    struct sigaction inherited;
    sigaction(others[i], NULL, &inherited);
    if (inherited.sa_handler == SIG_IGN) continue;
    sigaction(others[i], &action, NULL);
    sigaddset(&caught, others[i]);
  }
  sigprocmask(SIG_UNBLOCK, &caught, NULL);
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

/* The earlier result is opened once and held: looked at through the descriptor, compared with the
 * checked files, read to tell it from other data, and emptied. */
static void EmptyEarlierResult(const char* name) {
  const int file = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return;
  struct stat opened;
  if (fcntl(file, F_SETFL, O_APPEND) != 0 || fstat(file, &opened) != 0 ||
      !S_ISREG(opened.st_mode) || !MayWrite(&opened)) {
    close(file);
    return;
  }
  char start[1024];
  const size_t size = (size_t)opened.st_size < sizeof start ? (size_t)opened.st_size : sizeof start;
  if ((size == 0 || read(file, start, size) == (ssize_t)size) && ftruncate(file, 0) == 0) {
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

/* The verdict goes through the held descriptor while the file is as this run left it, or into a
 * new file where there was none. */
static int WriteVerdict(const char* name, const char* verdict, size_t size) {
  int file = emptied;
  if (file < 0) {
    file = open(name, O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (file < 0) return 0;
  }
  struct stat opened;
  if (fstat(file, &opened) != 0 || opened.st_size != 0 || !MayWrite(&opened)) return 0;
  const int written = write(file, verdict, size) == (ssize_t)size;
  return close(file) == 0 && written;
}

int main(int argc, char** argv) {
  TakeEndingSignals();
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
