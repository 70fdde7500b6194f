/* Times two short commands side by side: runs them one after the other, many times, each pair in
 * alternating order, and prints the median wall time of each (from posix_spawn until waitpid
 * returns), their ratio and the median of the pairs' ratios. Two runs that follow each other see
 * nearly the same machine, so drift in the load moves both alike.
 *   alternate_runs RUNS -- BASELINE [ARGUMENTS...] -- PROGRAM [ARGUMENTS...]
 * Exits 1 if a command cannot be started or does not exit with status 0. */
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

static const int kWarmupPairs = 200;

static double MicrosecondsNow(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec * 1e6 + (double)now.tv_nsec / 1e3;
}

static double TimeOneRun(char** command) {
  const double start = MicrosecondsNow();
  pid_t child;
  int status;
  if (posix_spawn(&child, command[0], NULL, NULL, command, environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "alternate_runs: %s did not run to exit status 0\n", command[0]);
    exit(1);
  }
  return MicrosecondsNow() - start;
}

static int CompareDoubles(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double Quantile(double* values, int count, double fraction) {
  qsort(values, (size_t)count, sizeof *values, CompareDoubles);
  return values[(int)(fraction * (count - 1) + 0.5)];
}

/* The commands follow "--" each; the second "--" is overwritten by the end of the first. */
static int SplitCommands(int argc, char** argv, char*** baseline, char*** program) {
  if (argc < 6 || strcmp(argv[2], "--") != 0) return 0;
  for (int i = 4; i < argc - 1; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      argv[i] = NULL;
      *baseline = argv + 3;
      *program = argv + i + 1;
      return 1;
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  char** baseline;
  char** program;
  const int runs = argc > 1 ? atoi(argv[1]) : 0;
  if (runs < 1 || !SplitCommands(argc, argv, &baseline, &program)) {
    fprintf(stderr, "usage: alternate_runs RUNS -- BASELINE [ARGUMENTS...] -- PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  double* baselineTimes = malloc((size_t)runs * sizeof(double));
  double* programTimes = malloc((size_t)runs * sizeof(double));
  double* pairRatios = malloc((size_t)runs * sizeof(double));
  if (!baselineTimes || !programTimes || !pairRatios) return 1;
  for (int i = 0; i < kWarmupPairs; ++i) {
    TimeOneRun(baseline);
    TimeOneRun(program);
  }
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) {
      baselineTimes[i] = TimeOneRun(baseline);
      programTimes[i] = TimeOneRun(program);
    } else {
      programTimes[i] = TimeOneRun(program);
      baselineTimes[i] = TimeOneRun(baseline);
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
