-- @database VANTORIS

-- Internal mail: one row per message, for one recipient; NR_MSG is the insert's own key.
-- NOME_EMITENTE is the sender the message names (the writer himself, the party chosen or the
-- new contact), NOME_REDATOR the signed-in user who wrote it; CRS and IDtRS the party chosen
-- as sender, read again from its own register when the message is opened; NR_CONTATO the
-- address-book contact (SIS_AGENDA, in the recipient's book) a new contact named as sender was
-- filed as, with the phone the message asks of him.
CREATE TABLE SIS_CORREIO (
  NR_MSG INT AUTO_INCREMENT PRIMARY KEY,
  cUS_Dest INT NULL,
  IDtREMT INT NULL,
  NOME_REDATOR VARCHAR(120) NULL,
  NOME_EMITENTE VARCHAR(150) NULL,
  ASSUNTO VARCHAR(150) NULL,
  TEXTO TEXT NULL,
  IDcep INT NULL,
  NUMERO VARCHAR(20) NULL,
  COMPLEMENTO VARCHAR(60) NULL,
  sMSG INT NULL,
  CRS INT NULL,
  IDtRS INT NULL,
  NR_CONTATO INT NULL,
  CUS INT NULL,
  DT_EM DATE NULL,
  HR_EM TIME NULL,
  SPK INT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  -- A user's folder: his active messages of one status.
  KEY ix_sis_correio_dest (cUS_Dest, SIT_REG, SPK),
  KEY ix_sis_correio_spk (SPK),
  KEY ix_sis_correio_sit_reg (SIT_REG)
) ENGINE=InnoDB;

-- The read and archive log: one row per message (its unique key), written by an upsert, so two
-- workstations reading one message at once leave one row.
CREATE TABLE SIS_CORREIO_ARQPOSICAO (
  ID INT AUTO_INCREMENT PRIMARY KEY,
  NR_MSG INT NOT NULL,
  DT_LER DATE NULL,
  HR_LER TIME NULL,
  DT_ARQ DATE NULL,
  HR_ARQ TIME NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  UNIQUE KEY ux_sis_correio_arqposicao_msg (NR_MSG)
) ENGINE=InnoDB;

-- The sender kinds the mail screen offers (SEL "S") and the priorities of a message.
CREATE TABLE sis_correio_idremetente (
  IDtREMT INT NOT NULL PRIMARY KEY,
  TIPO_REMETENTE VARCHAR(60) NULL,
  SEL CHAR(1) NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY (SEL, SIT_REG)
) ENGINE=InnoDB;

CREATE TABLE sis_correio_statusmsg (
  sMSG INT NOT NULL PRIMARY KEY,
  STATUS_MSG VARCHAR(20) NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY (STATUS_MSG)
) ENGINE=InnoDB;
