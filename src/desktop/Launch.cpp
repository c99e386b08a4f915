namespace Korvalen::Desktop {}
