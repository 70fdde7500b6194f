/* The least that a checker does on a small test, the yardstick for the checker's per-test cost:
 * opens the input, output and answer files, reads two numbers from the output and from the
 * answer with fscanf, compares them and writes a three-line result file.
 *   checker_baseline <input file> <output file> <answer file> <result file> */
#include <math.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 5) return 5;
  FILE* input = fopen(argv[1], "rb");
  FILE* output = fopen(argv[2], "rb");
  FILE* answer = fopen(argv[3], "rb");
  if (!input || !output || !answer) return 5;
  double output_distance, output_time, answer_distance, answer_time;
  if (fscanf(answer, "%lf %lf", &answer_distance, &answer_time) != 2) return 5;
  if (fscanf(output, "%lf %lf", &output_distance, &output_time) != 2) return 2;
  const int accepted = fabs(answer_distance - output_distance) <= 0.02 &&
                       fabs(answer_time - output_time) <= 0.02;
  FILE* result = fopen(argv[4], "wb");
  if (!result) return 5;
  fprintf(result, ".Result Number = %d\r\n.Result Description = %s\r\n.Check Comments = \r\n",
          accepted ? 0 : 1, accepted ? "ok" : "WA");
  fclose(result);
  fclose(answer);
  fclose(output);
  fclose(input);
  return 0;
}
