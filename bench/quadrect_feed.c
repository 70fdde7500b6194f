/* feed INPUT PROGRAM [ARGS]: runs PROGRAM with the file INPUT as its standard input.
   With fewer arguments it does nothing, which lets the benchmark measure its own cost. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 0;
  int fd = open(argv[1], O_RDONLY);
  if (fd < 0 || dup2(fd, STDIN_FILENO) < 0) return 111;
  close(fd);
  execv(argv[2], argv + 2);
  return 112;
}
