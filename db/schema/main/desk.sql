-- @database VANTORIS

-- Desk tools: the justification lists of the human-resources desk, which the personnel
-- module fills and this program only reads.

CREATE TABLE rh_justificativa_idtipo (
  IDtJRH INT NOT NULL PRIMARY KEY,
  TIPO_JUSTIFICATIVA VARCHAR(120) NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY (TIPO_JUSTIFICATIVA)
) ENGINE=InnoDB;

CREATE TABLE rh_justificativa_motivo (
  MotJRH INT NOT NULL PRIMARY KEY,
  IDtJRH INT NOT NULL,
  MOTIVO_JUSTIFICATIVA VARCHAR(255) NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY (IDtJRH, SIT_REG),
  KEY (MOTIVO_JUSTIFICATIVA)
) ENGINE=InnoDB;
