// The program quorvandelle.
#include "entry/QuorvandelleMain.h"

int main(int argc, char **argv)
{
    return quorvandelleMain(argc, argv);
}
