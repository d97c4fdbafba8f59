/*
 * Builds the exception messages and keeps a UTF-8 copy for what() that lasts as long as the
 * exception.
 */
#include "NVX.Exceptions.h"

Exception::Exception(const QString& Message) : FMessage(Message), FUtf8(Message.toUtf8()) {}

EInvalidOp::EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}

EZeroDivide::EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}

EOverflow::EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}
