#pragma once
// The library's exceptions. Errors are reported by throwing; the message is
// the text the user sees.

#include <QByteArray>
#include <QString>
#include <exception>

// The general library error.
class Exception : public std::exception {
 public:
  explicit Exception(const QString& Message);
  const QString& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

 private:
  QString FMessage;
  QByteArray FUtf8;
};

// A failure of a mathematical operation.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

// The three floating-point failures that are never masked.
class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide();
};

class EOverflow : public EMathError {
 public:
  EOverflow();
};
