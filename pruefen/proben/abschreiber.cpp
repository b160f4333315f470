// Takes the model solution in by its path.
#include "@KLASSE@/aufgabe/muster.cpp"
