// The floor for skaldrun-names' start-up: C++'s hello world, built the same way.
#include <iostream>

int main()
{
    std::cout << "Hello, world!\n";
}
