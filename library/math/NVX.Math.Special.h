#pragma once
// The gamma function and its logarithm, for Double arguments; the work is
// done in Extended precision. Poles throw "Not Defined for that Value";
// results beyond the Double range throw EOverflow.

// ln Gamma(X) where Gamma(X) > 0; EInvalidOp where Gamma(X) < 0.
double LnGamma(double X);
// 1 / Gamma(X); 0 at the poles.
double ReciprocalGamma(double X);
double Gamma(double X);
