/* Times two short commands side by side: runs them one after the other, many times, each pair in
 * alternating order, and prints the median wall time of each (from posix_spawn until waitpid
 * returns), their ratio and the median of the pairs' ratios. Two runs that follow each other see
 * nearly the same machine, so drift in the load moves both alike.
 *   alternate_runs RUNS [-i FILE] [-s STATUS] [-e DIR] [-b alike] -- BASELINE [ARGUMENTS...]
 *                  -- PROGRAM [ARGUMENTS...]
 * -i gives the program FILE as its standard input (opened in the child, as a shell's < does), -e
 * empties the folder DIR before each of the program's runs, untimed, as judges hand every run a
 * folder of its own (a feedback directory), and -s names the exit status that the program ends with when it accepts (default 0), for judges'
 * conventions such as 42; -b alike starts the baseline with the same standard input and expects
 * the same status of it, for two builds of one program. What the commands write on standard output and standard error is
 * discarded (/dev/null), as a judge keeps it out of the way. Exits 1 if a command cannot be started
 * or ends otherwise. */
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static const int kWarmupPairs = 200;

static double MicrosecondsNow(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec * 1e6 + (double)now.tv_nsec / 1e3;
}

/* A command, how it is started and how it ends when it accepts. */
struct Command {
  char** words;
  const char* input;  /* the standard input, or NULL for the driver's */
  int status;
  const char* emptied; /* the folder emptied before each run, or NULL */
};

/* Removes every file in the folder (the folder holds no folders). */
static void EmptyFolder(const char* folder) {
  DIR* entries = opendir(folder);
  if (!entries) {
    fprintf(stderr, "alternate_runs: cannot read the folder %s\n", folder);
    exit(1);
  }
  for (struct dirent* entry; (entry = readdir(entries)) != NULL;) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
    unlinkat(dirfd(entries), entry->d_name, 0);
  }
  closedir(entries);
}

static double TimeOneRun(const struct Command* command) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0 ||
      (command->input &&
       posix_spawn_file_actions_addopen(&actions, 0, command->input, O_RDONLY, 0) != 0) ||
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) != 0 ||
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) != 0) {
    fprintf(stderr, "alternate_runs: cannot set up the start of %s\n", command->words[0]);
    exit(1);
  }
  if (command->emptied) EmptyFolder(command->emptied);
  const double start = MicrosecondsNow();
  pid_t child;
  int status;
  if (posix_spawn(&child, command->words[0], &actions, NULL, command->words, environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != command->status) {
    fprintf(stderr, "alternate_runs: %s did not run to exit status %d\n", command->words[0],
            command->status);
    exit(1);
  }
  const double elapsed = MicrosecondsNow() - start;
  posix_spawn_file_actions_destroy(&actions);
  return elapsed;
}

static int CompareDoubles(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double Quantile(double* values, int count, double fraction) {
  qsort(values, (size_t)count, sizeof *values, CompareDoubles);
  return values[(int)(fraction * (count - 1) + 0.5)];
}

/* The program's options come before the first "--"; the commands follow "--" each, and the second
 * "--" is overwritten by the end of the first. */
static int ReadCommands(int argc, char** argv, struct Command* baseline, struct Command* program) {
  int i = 2;
  int alike = 0;
  for (; i + 1 < argc && strcmp(argv[i], "--") != 0; i += 2) {
    if (strcmp(argv[i], "-i") == 0) {
      program->input = argv[i + 1];
    } else if (strcmp(argv[i], "-e") == 0) {
      program->emptied = argv[i + 1];
    } else if (strcmp(argv[i], "-s") == 0) {
      program->status = atoi(argv[i + 1]);
    } else if (strcmp(argv[i], "-b") == 0 && strcmp(argv[i + 1], "alike") == 0) {
      alike = 1;
    } else {
      return 0;
    }
  }
  if (alike) {
    baseline->input = program->input;
    baseline->status = program->status;
    baseline->emptied = program->emptied;
  }
  if (i + 3 >= argc || strcmp(argv[i], "--") != 0) return 0;
  for (int j = i + 2; j < argc - 1; ++j) {
    if (strcmp(argv[j], "--") == 0) {
      argv[j] = NULL;
      baseline->words = argv + i + 1;
      program->words = argv + j + 1;
      return 1;
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  struct Command baseline = {NULL, NULL, 0, NULL};
  struct Command program = {NULL, NULL, 0, NULL};
  const int runs = argc > 1 ? atoi(argv[1]) : 0;
  if (runs < 1 || !ReadCommands(argc, argv, &baseline, &program)) {
    fprintf(stderr,
            "usage: alternate_runs RUNS [-i FILE] [-s STATUS] [-e DIR] [-b alike] -- BASELINE "
            "[ARGUMENTS...] "
            "-- PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  double* baselineTimes = malloc((size_t)runs * sizeof(double));
  double* programTimes = malloc((size_t)runs * sizeof(double));
  double* pairRatios = malloc((size_t)runs * sizeof(double));
  if (!baselineTimes || !programTimes || !pairRatios) return 1;
  for (int i = 0; i < kWarmupPairs; ++i) {
    TimeOneRun(&baseline);
    TimeOneRun(&program);
  }
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) {
      baselineTimes[i] = TimeOneRun(&baseline);
      programTimes[i] = TimeOneRun(&program);
    } else {
      programTimes[i] = TimeOneRun(&program);
      baselineTimes[i] = TimeOneRun(&baseline);
    }
    pairRatios[i] = programTimes[i] / baselineTimes[i];
  }
  const double baselineMedian = Quantile(baselineTimes, runs, 0.5);
  const double programMedian = Quantile(programTimes, runs, 0.5);
  printf("baseline median %.1f µs (quartiles %.1f, %.1f)\n", baselineMedian,
         Quantile(baselineTimes, runs, 0.25), Quantile(baselineTimes, runs, 0.75));
  printf("program median %.1f µs (quartiles %.1f, %.1f)\n", programMedian,
         Quantile(programTimes, runs, 0.25), Quantile(programTimes, runs, 0.75));
  printf("ratio of the medians %.4f; median ratio of a pair %.4f\n", programMedian / baselineMedian,
         Quantile(pairRatios, runs, 0.5));
  return 0;
}
